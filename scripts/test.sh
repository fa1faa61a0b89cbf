#!/usr/bin/env bash
# Sets up the machine when needed, builds both modules and runs every test of both bitnesses,
# checks the release zip and the installer, that a build elsewhere gives the same bytes and the signed release, then builds the
# platform-free code natively and runs its sanitizer tests and fuzz targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
"$root/scripts/build.sh"
status=0
for arch in x64 x86; do
  echo "== tests of the $arch module"
  ctest --test-dir "$build_root/$arch" --output-on-failure -j"$(nproc)" || status=1
done
"$root/scripts/test-arm64.sh" || status=1

echo "== the release zip, the installer in fresh Wine prefixes, then both modules, the zip and the installer made again in another folder, then the signed release"
/usr/bin/python3 -B "$root/tests/package/package_check.py" --build-root "$build_root" || status=1
/usr/bin/python3 -B "$root/tests/package/installer_check.py" --build-root "$build_root" || status=1
"$root/tests/package/reproducible_check.sh" || status=1
/usr/bin/python3 -B "$root/tests/package/signing_check.py" --build-root "$build_root" || status=1

echo "== native tests under AddressSanitizer and UndefinedBehaviorSanitizer, and fuzz targets"
native=$build_root/native
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$native" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/clang-native.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if cmake --build "$native" -j"$(nproc)" -- --no-print-directory >"$native/build.log" 2>&1; then
  ctest --test-dir "$native" --output-on-failure -j"$(nproc)" || status=1
  for log in "$native"/fuzz/*/fuzz.log; do
    [ -f "$log" ] && echo "$(basename "$(dirname "$log")"): $(grep -h '^Done' "$log" || echo 'no result')"
  done
else
  tail -n 30 "$native/build.log" >&2
  status=1
fi
exit $status
