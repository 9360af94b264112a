#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build a user makes with
# cmake's defaults, the normal build, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer with each compiler and
# under ThreadSanitizer, and each fuzz target for a bounded time. The plain
# and the ThreadSanitizer trees are built with CMake's default generator
# (Unix Makefiles), the others with Ninja, so that both keep building.
# Every tree but the plain one treats warnings as errors (TAZU_WERROR), so
# a new warning fails here with the compiler's message.
# Its build directories are its own (build-test*), so scripts/main.sh and
# this script never reconfigure each other's trees.
#
#   TAZU_FUZZ_SECONDS            seconds per fuzz target (default 60; 0 skips fuzzing)
#   TAZU_TEST_BUILDS             which builds to run (default: "plain normal asan-gcc asan-clang tsan fuzz")
#   CMAKE_BUILD_PARALLEL_LEVEL   build jobs (default: one per core)
#   CTEST_PARALLEL_LEVEL         test jobs (default: the build jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
jobs="$CTEST_PARALLEL_LEVEL"
fuzz_seconds="${TAZU_FUZZ_SECONDS:-60}"
builds="${TAZU_TEST_BUILDS:-plain normal asan-gcc asan-clang tsan fuzz}"

bash scripts/setup.sh --deps-only --test

wanted() { [[ " $builds " == *" $1 "* ]]; }

if wanted plain; then
  # As the README has it: no options, so no tests or benchmarks, and
  # nothing of GoogleTest or Google Benchmark looked for.
  echo "=== plain build (cmake's defaults)" >&2
  cmake -S . -B build-test-plain
  cmake --build build-test-plain
  if grep -E '^(GTest|benchmark)_DIR:' build-test-plain/CMakeCache.txt; then
    echo "test: the plain build looked for the test libraries" >&2
    exit 1
  fi
  for built in host/tazu plugins/libvaultplug.so plugins/libyieldsplug.so plugins/libfundsplug.so; do
    [ -e "build-test-plain/$built" ] || { echo "test: the plain build made no $built" >&2; exit 1; }
  done
  build-test-plain/host/tazu check examples/vaultplug/testabruf-gueltig.xml >/dev/null
fi

if wanted normal; then
  echo "=== normal build" >&2
  bash scripts/setup.sh --test build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAZU_WERROR=ON
  ctest --test-dir build-test --output-on-failure --no-tests=error -j "$jobs" -LE fuzz
fi

sanitizer_env=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
if wanted asan-gcc; then
  echo "=== sanitizer build (address, undefined; gcc)" >&2
  CC=gcc CXX=g++ bash scripts/setup.sh --test build-test-asan -DCMAKE_BUILD_TYPE=Debug -DTAZU_SANITIZE=ON \
    -DTAZU_BENCH=OFF -DTAZU_WERROR=ON
  env "${sanitizer_env[@]}" ctest --test-dir build-test-asan --output-on-failure --no-tests=error -j "$jobs" -LE fuzz
fi
if wanted asan-clang; then
  echo "=== sanitizer build (address, undefined; clang)" >&2
  CC=clang CXX=clang++ bash scripts/setup.sh --test build-test-asan-clang -DCMAKE_BUILD_TYPE=Debug \
    -DTAZU_SANITIZE=ON -DTAZU_BENCH=OFF -DTAZU_WERROR=ON
  env "${sanitizer_env[@]}" ctest --test-dir build-test-asan-clang --output-on-failure --no-tests=error -j "$jobs" \
    -LE fuzz
fi
if wanted tsan; then
  echo "=== sanitizer build (thread)" >&2
  bash scripts/setup.sh --test --generator "Unix Makefiles" build-test-tsan-make -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAZU_TSAN=ON -DTAZU_BENCH=OFF -DTAZU_WERROR=ON
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp" \
    ctest --test-dir build-test-tsan-make --output-on-failure --no-tests=error -j "$jobs" -LE fuzz
fi

if wanted fuzz && [ "$fuzz_seconds" != "0" ]; then
  echo "=== fuzzing (${fuzz_seconds}s per target)" >&2
  CC=clang CXX=clang++ bash scripts/setup.sh --test build-test-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAZU_FUZZ=ON -DTAZU_SANITIZE=ON -DTAZU_TESTS=OFF -DTAZU_BENCH=OFF \
    -DTAZU_FUZZ_SECONDS="$fuzz_seconds" -DTAZU_WERROR=ON
  ctest --test-dir build-test-fuzz --output-on-failure --no-tests=error -j "$jobs" -L fuzz
fi
