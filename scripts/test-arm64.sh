#!/usr/bin/env bash
# Runs the tests of the ARM64 module's tree under arm64 Wine and qemu-user; the tree's own fixture
# holds the arm64 root for the run and undoes its mounts at the end (unless another run still uses
# them). Says plainly when the tree or the root is missing; under CI that is a failure.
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
# The tree's first test holds the root for the run and its last undoes the mounts, also when the
# run is cut short (cmake/EmulatedTests.cmake).
ctest --test-dir "$tree" --output-on-failure -j"${LUMIVAST_TEST_JOBS:-$(nproc)}"
