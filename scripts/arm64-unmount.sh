#!/usr/bin/env bash
# Undoes the mounts of the arm64 root and ends its remaining processes, unless another run still
# uses them: the last run to finish undoes them. Fails if a mount stays.
set -euo pipefail
. "$(dirname "$0")/arm64-root.sh"
[ -d "$arm64_root" ] || exit 0
exec 9>>"$arm64_lock"
if ! flock -x -n 9; then
  echo "arm64 root: still in use by another run, which undoes its mounts when it ends"
  exit 0
fi
arm64_undo
