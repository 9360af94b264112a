#!/usr/bin/env bash
# Sets up, builds and validates the bundled sample transfer documents with
# the reference host, printing each document's findings.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAZU_TESTS=OFF -DTAZU_BENCH=OFF || exit 2

tazu=build/host/tazu
if [ ! -x "$tazu" ]; then
  echo "main: the reference host was not built" >&2
  exit 2
fi
shopt -s nullglob
samples=(examples/*/*.xml)
if [ "${#samples[@]}" -eq 0 ]; then
  echo "main: no sample transfer documents under examples/" >&2
  exit 0
fi
status=0
for f in "${samples[@]}"; do
  echo "=== $f"
  "$tazu" check --hints "$f"
  rc=$?
  # 1 (findings) and 2 (a fatal result code) are what most samples are
  # there to show; anything above is a failure of the run itself.
  [ "$rc" -le 2 ] || status=$rc
done
exit "$status"
