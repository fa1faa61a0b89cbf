#!/usr/bin/env bash
# Checks that the mends took in the zig install given: a DLL linked with its runtime exports
# only its own function, for ARM64 and for x86-64, and a host that frees the x86-64 one (which
# faults the same way unmended) ends cleanly under Wine.
set -euo pipefail
zig=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZIG_GLOBAL_CACHE_DIR=$zig/cache

build() {
  if ! "$zig/zig" c++ -O2 -static "$@" >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    exit 1
  fi
}

for target in aarch64 x86_64; do
  build -target "$target-windows-gnu" -shared -o "$work/probe-$target.dll" "$here/probe-module.cpp"
  exports=$(/usr/bin/python3 -c 'import pefile, sys
pe = pefile.PE(sys.argv[1])
print(" ".join(e.name.decode() for e in pe.DIRECTORY_ENTRY_EXPORT.symbols))' "$work/probe-$target.dll")
  if [ "$exports" != Probe ]; then
    echo "setup-zig: a $target module exports more than its own function: $exports" >&2
    exit 1
  fi
done

build -target x86_64-windows-gnu -o "$work/probe-host.exe" "$here/probe-host.cpp"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$here/../wine-prefix.sh" "$WINEPREFIX"
if ! /usr/lib/wine/wine64 "$work/probe-host.exe" "$work/probe-x86_64.dll" 2>"$work/run.log"; then
  echo "setup-zig: a host that frees a module of this zig does not end cleanly:" >&2
  cat "$work/run.log" >&2
  exit 1
fi
/usr/lib/wine/wineserver -w
