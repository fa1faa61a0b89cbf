#!/usr/bin/env bash
# Sets up the machine when needed, builds the modules and runs every test of both bitnesses,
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
# Once more in a double-byte code page (932), where a byte of a name is not a character of it:
# the x64 tree's tests, less those that choose their own locales.
echo "== tests of the x64 module in code page 932 (ja_JP.UTF-8)"
LC_ALL=ja_JP.UTF-8 ctest --test-dir "$build_root/x64" --output-on-failure -j"$(nproc)" \
  -E '^(LanguageRunTest|UsersCheck)' || status=1
"$root/scripts/test-arm64.sh" || status=1

echo "== the release zip, the installer in fresh Wine prefixes, then the three modules, the zip and the installer made again in another folder, then the signed release"
# A release holds all three modules: without the ARM64 one none is packed.
if [ -f "$build_root/arm64/bin/Lumivast4_PH6_arm64.8be" ]; then
  /usr/bin/python3 -B "$root/tests/package/package_check.py" --build-root "$build_root" || status=1
  /usr/bin/python3 -B "$root/tests/package/installer_check.py" --build-root "$build_root" || status=1
  "$root/tests/package/reproducible_check.sh" || status=1
  /usr/bin/python3 -B "$root/tests/package/signing_check.py" --build-root "$build_root" || status=1
else
  echo "The ARM64 module was not built, so no release was packed and none of these checks ran."
  status=1
fi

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
