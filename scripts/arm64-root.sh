# Sourced by the scripts of the arm64 root file system, in which the ARM64 module's tests run
# under arm64 Wine and qemu-user: where it lies, and its mounts.
tool_root=${LUMIVAST_TOOLCHAIN_ROOT:-/opt/lumivast-toolchain}
arm64_root=$tool_root/arm64-root
# Held shared by a run that uses the mounts and by a program while it mounts them, exclusively by
# whoever undoes or remakes them.
arm64_lock=$tool_root/arm64-root.lock
# Held while a program checks and makes the mounts, so that many starting at once make them once.
arm64_mount_lock=$tool_root/arm64-mount.lock

# qemu-user runs the root's programs; binfmt's F flag opens it once, so the root needs no copy.
arm64_binfmt() {
  mountpoint -q /proc/sys/fs/binfmt_misc || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-aarch64 2>/dev/null || update-binfmts --enable qemu-aarch64
}

# Binds a folder at the same path inside the root, once. Submounts of /dev and /sys are slaves,
# so that undoing them later cannot take the host's with them.
arm64_bind() {
  local source=$1 kind=${2:---bind} target=$arm64_root$1
  mountpoint -q "$target" && return 0
  mkdir -p "$target"
  mount "$kind" "$source" "$target"
  [ "$kind" = --bind ] || mount --make-rslave "$target"
}

# The mounts every program in the root needs, then the given folders. Called under the lock.
arm64_mount() {
  local folder
  mountpoint -q "$arm64_root/proc" || mount -t proc proc "$arm64_root/proc"
  arm64_bind /sys --rbind
  arm64_bind /dev --rbind
  for folder in "$@"; do
    arm64_bind "$folder"
  done
}

# Every mount under the root, deepest first.
arm64_mounts() {
  findmnt -rn -o TARGET | awk -v root="$arm64_root" 'index($0, root "/") == 1' | sort -r
}

# Ends the root's remaining processes (the test prefixes' Wine servers and services), then
# undoes its mounts, deepest first; fails if one stays. Called under the lock, held exclusively.
arm64_undo() {
  local pid target
  # Asked to end, a Wine server saves its registry first; one that does not end in 30 s is killed.
  for pid in $(arm64_processes); do kill "$pid" 2>/dev/null || true; done
  for pid in $(arm64_processes); do
    timeout 30 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
  done
  arm64_mounts | while read -r target; do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
  if [ -n "$(arm64_mounts)" ]; then
    echo "arm64 root: mounts remain under $arm64_root:" >&2
    arm64_mounts >&2
    return 1
  fi
}

arm64_processes() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$arm64_root" ] && echo "${p#/proc/}"
  done
  return 0
}

# Runs a program of the root with the environment and the working folder of the caller, and
# passes its exit code back. The checkout and the build root are bound at their own paths.
arm64_run() {
  local checkout folders
  if [ ! -f "$arm64_root.stamp" ]; then
    echo "arm64 root: not made here; scripts/setup-arm64-wine.sh makes it" >&2
    return 127
  fi
  checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  folders=("$checkout")
  case ${LUMIVAST_BUILD_ROOT:-} in
    "" | "$checkout" | "$checkout"/*) ;;
    *) folders+=("$(cd "$LUMIVAST_BUILD_ROOT" && pwd)") ;;
  esac
  exec 9>>"$arm64_lock" 8>>"$arm64_mount_lock"
  flock -s 9
  flock -x 8
  arm64_binfmt
  arm64_mount "${folders[@]}"
  # The program takes this process's place, so that a signal sent to it (a test's Ctrl+C) reaches
  # the program. It does not keep the locks, nor would the Wine servers it may leave behind: a
  # whole run holds the shared lock (scripts/arm64-hold.sh).
  exec chroot "$arm64_root" /bin/sh -c 'cd "$0" && exec "$@"' "$PWD" "$@" 8>&- 9>&-
}
