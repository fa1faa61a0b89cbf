#!/usr/bin/env bash
# Holds the arm64 root for as long as the calling process runs (a ctest run of the ARM64 tree, the
# main job): the root's lock, shared, so that another run ending meanwhile leaves the mounts and
# the prefixes' servers be.
#   arm64-hold.sh start   takes the lock; a process of its own keeps it for the caller
#   arm64-hold.sh end     lets go, then undoes the mounts unless another run still holds them
# When the caller ends without "end" (cut short), the keeper undoes them in its place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/arm64-root.sh"
caller=${2:-$PPID}
holds=$tool_root/arm64-root.holds
keeper_file=$holds/$caller

# Whether a process runs; a zombie, whose parent has not yet taken its status, has let go of its
# files, and of the lock with them.
running() {
  local state
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [ "$state" != Z ]
}

case ${1:-} in
  start)
    mkdir -p "$holds"
    exec 9>>"$arm64_lock"
    flock -s 9
    rm -f "$keeper_file"
    # A session of its own, so that what ends the caller's process group (a Ctrl+C, a kill of the
    # group, the terminal closing) does not end it; its output goes nowhere, so that ctest does
    # not wait for it to close.
    setsid "$0" keep "$caller" </dev/null >/dev/null 2>&1 &
    # The caller may be cut short as soon as this returns: until the keeper has left the caller's
    # process group, that would end it too, and nothing would undo the mounts.
    for _ in $(seq 600); do
      [ -s "$keeper_file" ] && exit 0
      sleep 0.05 9>&-
    done
    echo "arm64 root: the keeper did not start" >&2
    exit 1
    ;;
  keep)
    # The lock came with fd 9. "end" lets go of it by ending this process.
    trap 'exit 0' TERM
    echo $$ >"$keeper_file.new"
    mv "$keeper_file.new" "$keeper_file"
    while running "$caller"; do sleep 1 9>&-; done
    exec 9>&-
    rm -f "$keeper_file"
    exec "$here/arm64-unmount.sh"
    ;;
  end)
    if keeper=$(cat "$keeper_file" 2>/dev/null); then
      kill "$keeper" 2>/dev/null || true
      while running "$keeper"; do sleep 0.1; done
      rm -f "$keeper_file"
    fi
    exec "$here/arm64-unmount.sh"
    ;;
  *)
    echo "usage: scripts/arm64-hold.sh start|end" >&2
    exit 2
    ;;
esac
