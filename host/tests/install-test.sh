#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed tazu there
# with no environment variables: it must find libtazuapi by its SONAME and
# the plug-ins beside itself, never the build tree's.
#   install-test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
prefix="$(mktemp -d /tmp/tazu-install-XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install-test: $*" >&2; exit 1; }
tazu="$prefix/bin/tazu"
[ -x "$tazu" ] || fail "no $tazu"
lib="$(find "$prefix" -name 'libtazuapi.so.*' -type f | head -n 1)"
[ -n "$lib" ] || fail "no versioned libtazuapi installed"
soname="$(readelf -d "$lib" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')"
case "$soname" in libtazuapi.so.[0-9]*) ;; *) fail "libtazuapi's SONAME is '$soname'" ;; esac
[ -e "$(dirname "$lib")/$soname" ] || fail "no $soname beside $lib"

out="$(env -i "$tazu" plugins)" || fail "the installed tazu plugins failed: $out"
echo "$out" | grep -q "^plug-in directory: $prefix/" || fail "plug-ins not looked for beside the program: $out"
case "$out" in *"$build"*) fail "the installed tazu reaches into the build tree: $out" ;; esac
if [ -d "$source/examples/vaultplug" ] && [ -e "$build/plugins/libvaultplug.so" ]; then
  env -i "$tazu" check "$source/examples/vaultplug/testabruf-gueltig.xml" >/dev/null ||
    fail "the installed tazu does not check a valid sample"
fi
# Moved elsewhere, it still finds its own plug-ins, relative to itself.
mv "$prefix" "$prefix.moved"
trap 'rm -rf "$prefix.moved"' EXIT
env -i "$prefix.moved/bin/tazu" plugins | grep -q "^plug-in directory: $prefix.moved/" ||
  fail "a moved installation does not find its plug-ins"
echo "install-test: ok"
