#!/usr/bin/env bash
# zig 0.11 for Windows on ARM64, called by the name it runs as: cc, c++, ar or ranlib. zig 0.11
# refuses --no-insert-timestamp, so what a link writes gets its link times zeroed afterwards.
set -euo pipefail
zig=${LUMIVAST_TOOLCHAIN_ROOT:-/opt/lumivast-toolchain}/zig-0.11.0
export ZIG_GLOBAL_CACHE_DIR=$zig/cache
tool=$(basename "$0")
case $tool in
  ar | ranlib) exec "$zig/zig" "$tool" "$@" ;;
esac
"$zig/zig" "$tool" -target aarch64-windows-gnu "$@"
output=
linked=true
while [ $# -gt 0 ]; do
  case $1 in
    -c | -E | -S | -M | -MM) linked=false ;;
    -o) output=$2 ;;
  esac
  shift
done
if $linked && [ -n "$output" ]; then
  /usr/bin/python3 -B "$(dirname "$0")/pe_timestamps.py" "$output"
fi
