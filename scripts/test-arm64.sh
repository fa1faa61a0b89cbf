#!/usr/bin/env bash
# Runs the tests of the ARM64 module's tree under arm64 Wine and qemu-user, then undoes the arm64
# root's mounts (unless another run still uses them). Says plainly when the tree or the root is
# missing; under CI that is a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/arm64-root.sh"
tree=${LUMIVAST_BUILD_ROOT:-$root/build}/arm64
missing=
[ -f "$tree/bin/Lumivast4_PH6_arm64.8be" ] || missing="the ARM64 module was not built"
[ -f "$arm64_root.stamp" ] || missing="${missing:+$missing, and }the arm64 root was not made"
if [ -n "$missing" ]; then
  echo "== NOT TESTED: $missing, so the ARM64 module's tests did not run"
  [ "${CI:-}" = true ] && exit 1
  exit 0
fi
echo "== tests of the arm64 module, under emulation"
# Undone also when the run is cut short.
trap '"$root/scripts/arm64-unmount.sh"; exit 1' INT TERM HUP
status=0
# Held for the whole run, so that another run ending meanwhile leaves the mounts and servers be.
flock -s -o "$arm64_lock" ctest --test-dir "$tree" --output-on-failure -j"$(nproc)" || status=1
"$root/scripts/arm64-unmount.sh" || status=1
exit $status
