#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed tazu there
# with no environment variables: it must find libtazuapi by its SONAME and
# the plug-ins beside itself, never the build tree's. A plug-in developer's
# side of the tree comes next: every installed interface header compiles
# with nothing but the prefix's include/ on the include path, and a small
# plug-in links against the development link libtazuapi.so.
#   install-test.sh BUILD_DIR SOURCE_DIR [C++ COMPILER]
set -euo pipefail
build="$1"
source="$2"
cxx="${3:-c++}"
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

libdir="$(dirname "$lib")"
[ -L "$libdir/libtazuapi.so" ] || fail "no development link libtazuapi.so beside $lib"
include="$prefix/include"
for header in tazu/plugin2/iface/PluginExports.h tazu/plugin2/iface/HostFactories.h; do
  [ -f "$include/$header" ] || fail "no $include/$header"
done
work="$(mktemp -d /tmp/tazu-plugin-XXXXXX)"
trap 'rm -rf "$prefix" "$work"' EXIT
# One source that includes every installed header: one that includes a
# header that was not installed fails here.
(cd "$include" && find tazu -name '*.h' | LC_ALL=C sort | sed 's/.*/#include "&"/') >"$work/all.cpp"
"$cxx" -std=c++17 -fsyntax-only -I"$include" "$work/all.cpp" ||
  fail "the installed headers do not compile on their own"
cat >"$work/plugin.cpp" <<'SOURCE'
#include "tazu/plugin2/iface/HostFactories.h"
#include "tazu/plugin2/iface/PluginExports.h"

using namespace tazu::plugin2::iface;

extern "C" TAZU_PLUGIN_EXPORT bool tazu_plugin2_initialize(IPluginHost* host) {
    return host != nullptr && getFactory<LoggerFactory>(FactoryLogger) != nullptr;
}

extern "C" TAZU_PLUGIN_EXPORT void tazu_plugin_get_types(std::list<int>& types) {
    types.push_back(1);
}
SOURCE
"$cxx" -std=c++17 -fPIC -shared -I"$include" "$work/plugin.cpp" -o "$work/libplugin.so" \
  -L"$libdir" -ltazuapi -Wl,--no-undefined ||
  fail "a plug-in does not build against the installed headers and libtazuapi.so"
readelf -d "$work/libplugin.so" | grep -q "NEEDED.*\[$soname\]" ||
  fail "the plug-in does not need $soname"

# Moved elsewhere, it still finds its own plug-ins, relative to itself.
mv "$prefix" "$prefix.moved"
trap 'rm -rf "$prefix.moved" "$work"' EXIT
env -i "$prefix.moved/bin/tazu" plugins | grep -q "^plug-in directory: $prefix.moved/" ||
  fail "a moved installation does not find its plug-ins"
echo "install-test: ok"
