#!/usr/bin/env bash
# Sets up the machine when needed and builds both modules, each in its own build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
for arch in x64 x86; do
  build="${LUMIVAST_BUILD_ROOT:-$root/build}/$arch"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" -- --no-print-directory "$@"
done
