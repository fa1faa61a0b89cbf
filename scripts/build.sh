#!/usr/bin/env bash
# Sets up the machine when needed and builds the modules, each in its own build tree.
#   scripts/build.sh [MAKE-ARGUMENT...]  all three trees, whole (every test program), or the
#                                        targets named; the ARM64 module needs zig
#                                        (scripts/setup-zig.sh): without it the other two are
#                                        built and the run says so, which fails under CI
#   scripts/build.sh --export ARCH...    what the main job runs of the trees named (x64, x86,
#                                        arm64): the module, the host program and the stand-in,
#                                        after scripts/setup.sh --export
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
zig_stamp=${LUMIVAST_TOOLCHAIN_ROOT:-/opt/lumivast-toolchain}/zig-0.11.0/lumivast.stamp
no_zig="zig 0.11 could not be installed (see scripts/setup-zig.sh)"
if [ "${1:-}" = --export ]; then
  shift
  arches=("$@")
  make_arguments=(lumivast_module lumivast-host lumivast_standin)
  # A tree made for exports alone leaves out the tests, and with them GoogleTest.
  testing=OFF
  "$root/scripts/setup.sh" --export "${arches[@]}"
else
  make_arguments=("$@")
  testing=ON
  "$root/scripts/setup.sh"
  arches=(x64 x86)
  [ -f "$zig_stamp" ] && arches+=(arm64)
fi
for arch in "${arches[@]}"; do
  build="$build_root/$arch"
  toolchain="$root/cmake/mingw-$arch.cmake"
  if [ "$arch" = arm64 ]; then
    if [ ! -f "$zig_stamp" ]; then
      echo "build: the ARM64 module cannot be built: $no_zig" >&2
      exit 1
    fi
    toolchain="$root/cmake/zig-arm64.cmake"
    # The build system does not see zig's own libraries change: after a new install of zig,
    # everything is linked again.
    if ! cmp -s "$zig_stamp" "$build/zig.stamp"; then
      rm -f "$build"/bin/*.exe "$build"/bin/*.dll "$build"/bin/*.8be
      mkdir -p "$build"
      cp "$zig_stamp" "$build/zig.stamp"
    fi
  fi
  # A tree is configured once, and again with its tests when it was made for exports alone.
  if [ ! -f "$build/CMakeCache.txt" ] || { [ $testing = ON ] && grep -qx 'BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt"; }; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_TESTING=$testing >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" -- --no-print-directory "${make_arguments[@]}"
done
if [ $testing = ON ] && [ ! -f "$zig_stamp" ]; then
  echo "build: the ARM64 module was not built: $no_zig" >&2
  [ "${CI:-}" != true ] || exit 1
fi
