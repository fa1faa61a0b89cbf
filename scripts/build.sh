#!/usr/bin/env bash
# Sets up the machine when needed and builds the three modules, each in its own build tree. The
# ARM64 module needs zig (scripts/setup-zig.sh); without it the other two are built and the run
# says so, which fails under CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
zig_stamp=${LUMIVAST_TOOLCHAIN_ROOT:-/opt/lumivast-toolchain}/zig-0.11.0/lumivast.stamp
"$root/scripts/setup.sh"
arches=(x64 x86)
[ -f "$zig_stamp" ] && arches+=(arm64)
for arch in "${arches[@]}"; do
  build="$build_root/$arch"
  toolchain="$root/cmake/mingw-$arch.cmake"
  if [ "$arch" = arm64 ]; then
    toolchain="$root/cmake/zig-arm64.cmake"
    # The build system does not see zig's own libraries change: after a new install of zig,
    # everything is linked again.
    if ! cmp -s "$zig_stamp" "$build/zig.stamp"; then
      rm -f "$build"/bin/*.exe "$build"/bin/*.dll "$build"/bin/*.8be
      mkdir -p "$build"
      cp "$zig_stamp" "$build/zig.stamp"
    fi
  fi
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" -- --no-print-directory "$@"
done
if [ ! -f "$zig_stamp" ]; then
  echo "build: the ARM64 module was not built: zig 0.11 could not be installed (see scripts/setup-zig.sh)" >&2
  [ "${CI:-}" != true ] || exit 1
fi
