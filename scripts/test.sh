#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a bounded time.
#
#   TAZU_FUZZ_SECONDS   seconds per fuzz target (default 60; 0 skips fuzzing)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
fuzz_seconds="${TAZU_FUZZ_SECONDS:-60}"

bash scripts/setup.sh --deps-only

echo "=== normal build" >&2
bash scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs" -LE fuzz

echo "=== sanitizer build (address, undefined)" >&2
bash scripts/setup.sh build-san -DCMAKE_BUILD_TYPE=Debug -DTAZU_SANITIZE=ON -DTAZU_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san --output-on-failure -j "$jobs" -LE fuzz

if [ "$fuzz_seconds" != "0" ]; then
  echo "=== fuzzing (${fuzz_seconds}s per target)" >&2
  CC=clang CXX=clang++ bash scripts/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAZU_FUZZ=ON -DTAZU_SANITIZE=ON -DTAZU_TESTS=OFF -DTAZU_BENCH=OFF \
    -DTAZU_FUZZ_SECONDS="$fuzz_seconds"
  ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz --no-tests=ignore
fi
