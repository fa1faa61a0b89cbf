#!/usr/bin/env bash
# Runs a Windows ARM64 program as /usr/lib/wine/wine64 runs an x64 one: through arm64 Wine in the
# arm64 root, under qemu-user. Environment and working folder kept, exit code passed back.
set -euo pipefail
. "$(dirname "$0")/arm64-root.sh"
arm64_run /usr/lib/wine/wine64 "$@"
