# Sourced by the scripts that build or test: how many jobs to run at once.
#   CMAKE_BUILD_PARALLEL_LEVEL   build jobs (CMake's own variable; default: every core)
#   CTEST_PARALLEL_LEVEL         test jobs (CTest's own variable; default: the build jobs)
# Both are exported, so a cmake --build or ctest started later without -j
# keeps to the same count.
tazu_positive_count() {
  case "$2" in
    '' | *[!0-9]* | 0*) echo "$(basename "$0"): $1 must be a positive whole number, not '$2'" >&2; exit 64 ;;
  esac
}
CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
tazu_positive_count CMAKE_BUILD_PARALLEL_LEVEL "$CMAKE_BUILD_PARALLEL_LEVEL"
CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}"
tazu_positive_count CTEST_PARALLEL_LEVEL "$CTEST_PARALLEL_LEVEL"
export CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
