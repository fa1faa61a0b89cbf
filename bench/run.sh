#!/usr/bin/env bash
# The benchmark: sets up the machine when needed, builds both modules, and measures exports
# of large and small images through each of them (a few minutes).
#   bench/run.sh [--runs N] [--modules x64 x86] [--module-folder DIR] [--json FILE] [--on-disk]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
"$root/scripts/build.sh" >/dev/null
export WINEPREFIX=$build_root/bench/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$root/scripts/wine-prefix.sh" "$WINEPREFIX" >/dev/null
exec /usr/bin/python3 -B "$root/bench/bench.py" --build-root "$build_root" --json "$build_root/bench/results.json" "$@"
