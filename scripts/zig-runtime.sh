#!/usr/bin/env bash
# Builds zig's runtime for ARM64 Windows into the cache of the zig install that the build's
# wrapper uses, by linking the probes with the flags of the build's links (Release, stripped,
# static; a program and a DLL). zig keys its runtime on target, mode and stripping, so the build
# later finds it there, and the warnings of zig's own C library sources land in the log given
# here rather than among the project's.
set -euo pipefail
log=$1
root=$(cd "$(dirname "$0")/.." && pwd)
probes=$root/scripts/zig-mends
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-O3 -DNDEBUG -static -static-libgcc -static-libstdc++ -s)
{
  "$root/cmake/zig/c++" "${flags[@]}" -o "$work/probe.exe" "$probes/probe-host.cpp" &&
    "$root/cmake/zig/c++" "${flags[@]}" -shared -o "$work/probe.dll" "$probes/probe-module.cpp"
} >"$log" 2>&1
