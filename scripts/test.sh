#!/usr/bin/env bash
# Sets up the machine when needed, builds the modules, then runs side by side what shares
# nothing: the tests of each module's tree (x64, then x64 again in code page 932; x86; arm64),
# the release's checks (the zip, the installer, a build elsewhere giving the same bytes, the
# signed release) and the platform-free code built natively with its sanitizer tests and fuzz
# targets. Each part writes its own log into build/test-logs; the end says what each took and
# whether it passed, and shows the logs of those that failed. A lane that passed removes the Wine
# prefixes and test data it made; one that failed keeps them and says where they are.
#   LUMIVAST_TEST_JOBS   tests at once in each tree (default: half the cores, at least 2)
#   LUMIVAST_TEST_LANES  lanes at once (default: a third of the cores, 1 to 5): with few cores the
#                        lanes take turns, so that no test waits for the others past its time limit
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
"$root/scripts/build.sh"
cores=$(nproc)
jobs=${LUMIVAST_TEST_JOBS:-$(( cores / 2 > 2 ? cores / 2 : 2 ))}
at_once=${LUMIVAST_TEST_LANES:-$(( cores / 3 < 1 ? 1 : cores / 3 > 5 ? 5 : cores / 3 ))}
logs=$build_root/test-logs
rm -rf "$logs"
mkdir -p "$logs"

# A part: its output into its log, its exit code and seconds into NAME.result.
part() {
  local name=$1 start=$SECONDS code=0
  shift
  "$@" >"$logs/$name.log" 2>&1 </dev/null || code=$?
  echo "$code $((SECONDS - start))" >"$logs/$name.result"
  return $code
}

# What a lane made for its tests, removed when all its parts passed, else named for a look.
tidy() {
  local lane=$1 passed=$2 made
  shift 2
  made=()
  for path in "$@"; do
    [ -e "$path" ] && made+=("$path")
  done
  [ ${#made[@]} -gt 0 ] || return 0
  if [ "$passed" = yes ]; then
    for path in "${made[@]}"; do
      [ -f "$path/.lumivast-ready" ] && WINEPREFIX=$path /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    done
    rm -rf "${made[@]}"
  else
    printf '%s\n' "${made[@]}" >"$logs/$lane.kept"
  fi
}

tree_made() {
  printf '%s\n' "$1"/wineprefix* "$1/testdata"
}

lane_x64() {
  local passed=yes tree=$build_root/x64 made
  part x64 ctest --test-dir "$tree" --output-on-failure -j"$jobs" || passed=no
  # Once more in a double-byte code page (932), where a byte of a name is not a character of it:
  # the x64 tree's tests, less those that choose their own locales. After the first run, as
  # both use the tree's prefixes and folders.
  part x64-cp932 env LC_ALL=ja_JP.UTF-8 ctest --test-dir "$tree" --output-on-failure -j"$jobs" \
    -E '^(LanguageRunTest|UsersCheck)' || passed=no
  mapfile -t made < <(tree_made "$tree")
  tidy x64 $passed "${made[@]}"
}

lane_x86() {
  local passed=yes tree=$build_root/x86 made
  part x86 ctest --test-dir "$tree" --output-on-failure -j"$jobs" || passed=no
  mapfile -t made < <(tree_made "$tree")
  tidy x86 $passed "${made[@]}"
}

lane_arm64() {
  local passed=yes made
  LUMIVAST_TEST_JOBS=$jobs part arm64 "$root/scripts/test-arm64.sh" || passed=no
  mapfile -t made < <(tree_made "$build_root/arm64")
  tidy arm64 $passed "${made[@]}"
}

no_arm64_module() {
  echo "The ARM64 module was not built, so no release was packed and none of the release's checks ran."
  return 1
}

# The release's checks, one after another: each makes build/dist anew.
lane_release() {
  local passed=yes python=(/usr/bin/python3 -B)
  # A release holds all three modules: without the ARM64 one none is packed.
  if [ ! -f "$build_root/arm64/bin/Lumivast4_PH6_arm64.8be" ]; then
    part release-zip no_arm64_module || return 0
  fi
  part release-zip "${python[@]}" "$root/tests/package/package_check.py" --build-root "$build_root" || passed=no
  part installer "${python[@]}" "$root/tests/package/installer_check.py" --build-root "$build_root" || passed=no
  part reproducible "$root/tests/package/reproducible_check.sh" || passed=no
  part signing "${python[@]}" "$root/tests/package/signing_check.py" --build-root "$build_root" || passed=no
  tidy release $passed "$build_root"/wineprefix* "$build_root/testdata"
}

native_tests() {
  local native=$build_root/native
  if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$native" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/clang-native.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  if ! cmake --build "$native" -j"$jobs" -- --no-print-directory >"$native/build.log" 2>&1; then
    tail -n 30 "$native/build.log"
    return 1
  fi
  local status=0
  ctest --test-dir "$native" --output-on-failure -j"$jobs" || status=1
  for log in "$native"/fuzz/*/fuzz.log; do
    [ -f "$log" ] && echo "$(basename "$(dirname "$log")"): $(grep -h '^Done' "$log" || echo 'no result')"
  done
  return $status
}

lane_native() {
  part native native_tests || return 0
}

# The longest first.
lanes=(arm64 x64 x86 release native)
echo "== tests in $at_once lanes at once, $jobs tests at once in each tree; logs in $logs"
running=0
for lane in "${lanes[@]}"; do
  if [ $running -ge "$at_once" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  lane_$lane &
  running=$((running + 1))
done
wait

status=0
failed=()
echo "== summary"
for name in x64 x64-cp932 x86 arm64 release-zip installer reproducible signing native; do
  if [ ! -f "$logs/$name.result" ]; then
    printf '%-13s did not run\n' "$name"
    status=1
    continue
  fi
  read -r code seconds <"$logs/$name.result"
  if [ "$code" = 0 ]; then
    printf '%-13s passed  %4d s\n' "$name" "$seconds"
  else
    printf '%-13s FAILED  %4d s  (exit %s)\n' "$name" "$seconds" "$code"
    failed+=("$name")
    status=1
  fi
done
for kept in "$logs"/*.kept; do
  [ -f "$kept" ] || continue
  echo "kept for a look after the failure in $(basename "$kept" .kept):"
  sed 's/^/  /' "$kept"
done
for name in "${failed[@]}"; do
  echo "== log of $name ($logs/$name.log)"
  cat "$logs/$name.log"
done
exit $status
