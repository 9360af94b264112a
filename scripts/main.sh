#!/usr/bin/env bash
# Sets up and builds the plug-ins and the reference host into build/, then
# checks every sample transfer document with it and compares each result
# with the one its folder's expected.txt gives (a sample not listed there
# counts as a difference). Exits non-zero when the
# build fails or a sample gives another result. The build runs
# CMAKE_BUILD_PARALLEL_LEVEL jobs at once (default: one per core).
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

build=build
mkdir -p "$build"
log="$build/main-build.log"
echo "main: building into $build/ (build output in $log)"
if ! bash scripts/setup.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "main: the build failed; the whole output is in $log" >&2
  exit 2
fi

tazu="$build/host/tazu"
if [ ! -x "$tazu" ]; then
  echo "main: the reference host was not built" >&2
  exit 2
fi

rows=()
status=0
shopt -s nullglob
for dir in examples/*/; do
  dir="${dir%/}"
  expected="$dir/expected.txt"
  # A folder of samples without expectations: each sample is flagged below.
  [ -e "$expected" ] || expected=/dev/null
  while read -r sample options result; do
    case "$sample" in ''|'#'*) continue ;; esac
    [ "$options" = "-" ] && options=""
    echo "=== $dir/$sample${options:+ $options}"
    # shellcheck disable=SC2086 # options are words
    "$tazu" check --hints $options "$dir/$sample"
    actual="$("$tazu" check --hints --format json $options "$dir/$sample" 2>/dev/null |
              grep -o '"result":-\{0,1\}[0-9]*' | head -n 1 | cut -d: -f2)"
    verdict=ok
    if [ "$actual" != "$result" ]; then
      verdict=DIFFERS
      status=1
    fi
    rows+=("$(printf '%-52s %-12s %-10s %-10s %s' "$dir/$sample" "${options:--}" "$result" "${actual:-none}" "$verdict")")
  done <"$expected"
  # A sample without an expectation is a sample nobody checks.
  for f in "$dir"/*.xml; do
    if ! grep -q "^$(basename "$f")[[:space:]]" "$expected"; then
      rows+=("$(printf '%-52s %-12s %-10s %-10s %s' "$f" - none - "NO EXPECTATION")")
      status=1
    fi
  done
done
if [ "${#rows[@]}" -eq 0 ]; then
  echo "main: no samples under examples/" >&2
  exit 2
fi

echo
printf '%-52s %-12s %-10s %-10s %s\n' sample options expected actual verdict
printf '%s\n' "${rows[@]}"
if [ "$status" -ne 0 ]; then
  echo "main: some samples did not give their expected result" >&2
fi
exit "$status"
