# Checks that the rule runtime's folders include each other downwards only:
# core may include meta and formats, meta may include formats, formats
# includes neither. Run as
#   cmake -DRUNTIME_DIR=<comp/ruleruntime> -P CheckLayers.cmake
# Library sources directly in each folder count; tests, benchmarks and
# fuzz targets below them do not (they build fixtures from any layer).
#
# An upward include that no interface carries yet stands in
# LayerExceptions.txt as "<file> -> <included file>". Any upward include
# not listed there fails the check, and so does a listed one that is gone,
# so the list always says exactly what is left.
cmake_minimum_required(VERSION 3.16)

if(NOT RUNTIME_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DRUNTIME_DIR=<path of comp/ruleruntime>")
endif()

set(forbidden_formats core meta)
set(forbidden_meta core)

set(allowed "")
set(exceptions_file "${RUNTIME_DIR}/tests/LayerExceptions.txt")
if(EXISTS "${exceptions_file}")
  file(STRINGS "${exceptions_file}" lines)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+->[ \t]+" " -> " line "${line}")
    list(APPEND allowed "${line}")
  endforeach()
endif()

set(found "")
set(failures "")
foreach(layer formats meta)
  file(GLOB sources RELATIVE "${RUNTIME_DIR}/${layer}"
       "${RUNTIME_DIR}/${layer}/*.h" "${RUNTIME_DIR}/${layer}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${RUNTIME_DIR}/${layer}/${source}" includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*)[\">].*$" "\\1" target "${include}")
      set(folder "")
      set(name "")
      if(target MATCHES "^(.*/)?ruleruntime/(core|meta|formats)/(.+)$")
        set(folder "${CMAKE_MATCH_2}")
        set(name "${CMAKE_MATCH_3}")
      elseif(target MATCHES "^\\.\\./(core|meta|formats)/(.+)$")
        set(folder "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
      endif()
      if(folder STREQUAL "" OR NOT folder IN_LIST forbidden_${layer})
        continue()
      endif()
      set(entry "${layer}/${source} -> ${folder}/${name}")
      list(APPEND found "${entry}")
      if(NOT entry IN_LIST allowed)
        string(APPEND failures
               "  upward include: ${layer}/${source} includes \"${target}\" (${layer} may not include ${folder})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST found)
    string(APPEND failures
           "  stale exception: \"${entry}\" no longer occurs; remove its line from tests/LayerExceptions.txt\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "The rule runtime's layers include upwards (core -> meta -> formats):\n${failures}")
endif()
list(LENGTH found remaining)
message(STATUS "Rule runtime layers: no upward include beyond the ${remaining} listed exceptions")
