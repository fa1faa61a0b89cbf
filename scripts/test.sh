#!/usr/bin/env bash
# Sets up the machine when needed, builds both modules and runs every test of both bitnesses.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
status=0
for arch in x64 x86; do
  echo "== tests of the $arch module"
  ctest --test-dir "${LUMIVAST_BUILD_ROOT:-$root/build}/$arch" --output-on-failure -j"$(nproc)" || status=1
done
exit $status
