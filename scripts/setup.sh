#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing) and
# configures and builds one tree.
#
#   scripts/setup.sh [--deps-only] [--test] [--generator NAME] [BUILD_DIR [extra cmake args...]]
#
# Without --test: what building the plug-ins, libtazuapi and tazu takes,
# configured without tests and benchmarks. With --test: also the second
# compiler, GoogleTest, Google Benchmark and the fuzzing and checking
# tools, configured with tests and benchmarks. The choice is passed to
# cmake every time, so a build directory always has the options of the
# command that built it last.
#
# A new build directory is made with the generator NAME (default Ninja;
# "Unix Makefiles" is CMake's own default). An existing one keeps the
# generator it was made with: cmake cannot change it in place.
#
# The build runs CMAKE_BUILD_PARALLEL_LEVEL jobs at once (default: one per
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libxerces-c-dev libpcre2-dev zlib1g-dev libcairo2-dev fonts-dejavu-core
  # Boost: the header-only libraries (algorithm, any, lexical_cast,
  # multiprecision, optional, property_tree, ...) and the four compiled ones.
  libboost-dev libboost-date-time-dev libboost-thread-dev libboost-iostreams-dev libboost-system-dev
  libpango1.0-dev
)
test_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils libxml2-utils
)

deps_only=0
with_tests=0
generator=Ninja
while [ $# -gt 0 ]; do
  case "$1" in
    --deps-only) deps_only=1; shift ;;
    --test) with_tests=1; shift ;;
    --generator) generator="$2"; shift 2 ;;
    *) break ;;
  esac
done
if [ "$with_tests" -eq 1 ]; then
  packages+=("${test_packages[@]}")
fi

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "setup: installing ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_missing
if [ "$deps_only" -eq 1 ]; then
  exit 0
fi

build_dir="${1:-build}"
shift || true
if [ "$with_tests" -eq 1 ]; then
  kind=(-DTAZU_TESTS=ON -DTAZU_BENCH=ON)
else
  kind=(-DTAZU_TESTS=OFF -DTAZU_BENCH=OFF)
fi
generator_args=(-G "$generator")
if [ -f "$build_dir/CMakeCache.txt" ]; then
  made_with="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build_dir/CMakeCache.txt")"
  if [ -n "$made_with" ]; then
    [ "$made_with" = "$generator" ] ||
      echo "setup: $build_dir was made with the generator $made_with and keeps it" >&2
    generator_args=()
  fi
fi
# Later arguments win: a caller's -DTAZU_BENCH=OFF stands.
cmake -S . -B "$build_dir" "${generator_args[@]}" "${kind[@]}" "$@"
cmake --build "$build_dir" --parallel "$CMAKE_BUILD_PARALLEL_LEVEL"
