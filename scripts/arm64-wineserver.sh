#!/usr/bin/env bash
# The Wine server of the arm64 root, for the prefixes of ARM64 programs, with the options of
# /usr/lib/wine/wineserver (-w waits for a prefix's programs to end, -k ends them).
set -euo pipefail
. "$(dirname "$0")/arm64-root.sh"
arm64_run /usr/lib/wine/wineserver "$@"
