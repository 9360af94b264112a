# tazu_add_gtest(<name> SOURCES ... [LIBS ...] [NO_XERCES])
#   A GoogleTest executable registered with CTest. The default main
#   initialises the Xerces platform, as the host does for the plug-ins.
function(tazu_add_gtest name)
  cmake_parse_arguments(T "NO_XERCES" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TAZU_TESTS)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_NO_XERCES)
    set(main GTest::gtest_main)
  else()
    set(main tazu_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${main} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      TAZU_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
      TAZU_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      TAZU_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "TAZU_TEST_DATA_DIR=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
endfunction()

# tazu_add_benchmark(<name> SOURCES ... [LIBS ...])
function(tazu_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TAZU_BENCH)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} tazu_bench_support benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY TAZU_BENCHMARKS ${name})
endfunction()

# tazu_add_fuzzer(<name> SOURCES ... [LIBS ...] CORPUS <seed dir> [SAMPLES <dir>] [DICT <file>])
#   Built only with TAZU_FUZZ (clang). Registered with CTest under the
#   label "fuzz"; each run lasts TAZU_FUZZ_SECONDS and writes new inputs
#   into the build tree, never into the seed directory. The work corpus
#   starts from the seeds and is kept between runs, so it grows run by run.
#   SAMPLES adds the transfer documents (*.xml) of a folder as seeds.
#   DICT gives libFuzzer a dictionary of words to splice into inputs.
function(tazu_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;SAMPLES;DICT" "SOURCES;LIBS" ${ARGN})
  if(NOT TAZU_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus")
  file(MAKE_DIRECTORY "${work}")
  set(seeds "${F_CORPUS}")
  if(F_SAMPLES)
    set(samples "${CMAKE_CURRENT_BINARY_DIR}/${name}-samples")
    file(GLOB sample_files CONFIGURE_DEPENDS "${F_SAMPLES}/*.xml")
    file(REMOVE_RECURSE "${samples}")
    file(COPY ${sample_files} DESTINATION "${samples}")
    list(APPEND seeds "${samples}")
  endif()
  set(dict)
  if(F_DICT)
    set(dict "-dict=${F_DICT}")
  endif()
  add_test(NAME ${name}
      COMMAND ${name} -max_total_time=${TAZU_FUZZ_SECONDS} -rss_limit_mb=4096
              -timeout=30 -print_final_stats=1 ${dict} "${work}" ${seeds})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 900)
endfunction()

# tazu_embed_resource(<library> SYMBOL <name> FILE <path> [NAMESPACE <ns>] [RAW])
#   Adds <path> to the static library <library> as a byte array. By default
#   the bytes are a zlib stream (what `uncompress` reads); RAW keeps them
#   as they are. The header <library>/<name>.h under the generated include
#   directory declares <name>_data, <name>_size and <name>_plainSize.
function(tazu_embed_resource lib)
  cmake_parse_arguments(R "RAW" "SYMBOL;FILE;NAMESPACE" "" ${ARGN})
  if(NOT R_NAMESPACE)
    set(R_NAMESPACE tazu::resources)
  endif()
  get_filename_component(abs "${R_FILE}" ABSOLUTE)
  set(gen "${PROJECT_BINARY_DIR}/generated")
  set(out_cpp "${gen}/${lib}/${R_SYMBOL}.cpp")
  set(out_h "${gen}/${lib}/${R_SYMBOL}.h")
  if(R_RAW)
    set(mode raw)
  else()
    set(mode zlib)
  endif()
  # Ninja makes the folders of a command's outputs itself, Makefiles do not.
  add_custom_command(
      OUTPUT "${out_cpp}" "${out_h}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${gen}/${lib}"
      COMMAND tazu_embed "${out_cpp}" "${out_h}" "${R_NAMESPACE}" "${R_SYMBOL}" ${mode} "${abs}"
      DEPENDS tazu_embed "${abs}"
      COMMENT "Embedding ${R_FILE}"
      VERBATIM)
  if(NOT TARGET ${lib})
    add_library(${lib} STATIC)
    target_include_directories(${lib} PUBLIC "${gen}")
  endif()
  target_sources(${lib} PRIVATE "${out_cpp}" "${out_h}")
endfunction()

# tazu_add_plugin(<name> SOURCES ... [LIBS ...] [TEST])
#   One plug-in as a shared library. Symbols are hidden unless marked for
#   export, undefined symbols are refused at link time, and the library
#   lands in <build>/plugins, where the reference host looks by default.
#   With TAZU_LTO active it is optimised across its libraries when linked.
#   A TEST plug-in lands in a testplugins folder beside its tests instead
#   and is never installed.
set(TAZU_BUILD_PLUGIN_DIR "${PROJECT_BINARY_DIR}/plugins")
set(TAZU_INSTALL_PLUGIN_DIR "${CMAKE_INSTALL_LIBDIR}/tazu/plugins")
function(tazu_add_plugin name)
  cmake_parse_arguments(P "TEST" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_link_options(${name} PRIVATE ${TAZU_NO_UNDEFINED})
  if(P_TEST)
    set_target_properties(${name} PROPERTIES
        PREFIX "lib"
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/testplugins")
    return()
  endif()
  if(TAZU_LTO_ACTIVE)
    set_target_properties(${name} PROPERTIES TAZU_LTO_LINK ON)
  endif()
  set_target_properties(${name} PROPERTIES
      PREFIX "lib"
      LIBRARY_OUTPUT_DIRECTORY "${TAZU_BUILD_PLUGIN_DIR}"
      INSTALL_RPATH "$ORIGIN/../..")
  install(TARGETS ${name} LIBRARY DESTINATION "${TAZU_INSTALL_PLUGIN_DIR}")
endfunction()

# tazu_add_data_type_plugin(<name> ENTRY <sources>... PARTS <libs>... [REQUIRE <files>...])
#   A data-type plug-in made with the kit: the entry sources (exports and
#   validator factory pair) linked with the data type's part libraries
#   (definition and step list, meta tables, rule tables). A part that is
#   missing stops the configure step with a message that names it, instead
#   of leaving the plug-in out of the build.
function(tazu_add_data_type_plugin name)
  cmake_parse_arguments(P "" "" "ENTRY;PARTS;REQUIRE" ${ARGN})
  if(NOT P_ENTRY OR NOT P_PARTS)
    message(FATAL_ERROR "${name}: a data-type plug-in names its ENTRY sources and its PARTS libraries")
  endif()
  foreach(file IN LISTS P_ENTRY P_REQUIRE)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
      message(FATAL_ERROR "${name}: ${file} is missing; a data-type plug-in needs its definition, "
                          "meta tables, rule tables and step list")
    endif()
  endforeach()
  foreach(part IN LISTS P_PARTS)
    if(NOT TARGET ${part})
      message(FATAL_ERROR "${name}: the part library ${part} is not defined before the plug-in")
    endif()
  endforeach()
  tazu_add_plugin(${name} SOURCES ${P_ENTRY} LIBS ${P_PARTS} tazuixo2_kit tazuixo2 tazuapi tazu_util)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()
