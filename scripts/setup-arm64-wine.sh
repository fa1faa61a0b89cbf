#!/usr/bin/env bash
# Makes the arm64 Debian root with Wine in which the ARM64 module's tests run under qemu-user.
# It is made once per machine, outside any checkout, and remade only when its inputs change: the
# Debian suite, the packages and the version below (raise it when the making changes). The host's
# locale archive and prlimit are copied in on every call, as they are cheap and may change.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/arm64-root.sh"
version=1
suite=bookworm
packages=(wine64 wine)
inputs="suite=$suite packages=${packages[*]} version=$version"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in qemu-user-static binfmt-support debootstrap; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=LUMIVAST_TOOLCHAIN_ROOT "$0" "$@"
fi
arm64_binfmt

mkdir -p "$tool_root"
exec 9>>"$arm64_lock"
flock -s 9
current() { [ "$(cat "$arm64_root.stamp" 2>/dev/null)" = "$inputs" ]; }
if ! current; then
  # Exclusive: it waits for runs that use the root, and for another call making it.
  flock -x 9
fi
if ! current; then
  arm64_undo
  rm -rf "$arm64_root" "$arm64_root.stamp"
  # The machine's own Debian mirror, from its lines in force.
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources} 2>/dev/null |
    awk '/^(URIs:|deb) / {for (i = 2; i <= NF; i++) if ($i ~ /^https?:\/\/.*\/debian\/?$/) {print $i; exit}}' || true)
  log=$tool_root/arm64-root.log
  echo "== making the arm64 root in $arm64_root (log: $log)"
  if ! debootstrap --arch=arm64 --variant=minbase "$suite" "$arm64_root" "${mirror:-http://deb.debian.org/debian}" >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    exit 1
  fi
  # The install's scripts want /proc and /dev; the trap undoes them whatever happens.
  trap arm64_undo EXIT
  arm64_mount
  if ! DEBIAN_FRONTEND=noninteractive chroot "$arm64_root" apt-get install -y --no-install-recommends \
      "${packages[@]}" >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    exit 1
  fi
  chroot "$arm64_root" apt-get clean
  arm64_undo
  trap - EXIT
  echo "$inputs" >"$arm64_root.stamp"
fi

# Locales made under emulation take minutes and come out the same; the host's x86-64 prlimit,
# with its libraries, sets a limit that qemu-user, which ignores a guest's, then enforces. The
# host's fusefat and mkfs.fat (scripts/setup.sh installs them) make the real FAT file system of
# the tests in the root too. Each is replaced whole, and only when it differs.
copy_in() {
  local target=$arm64_root$2
  cmp -s "$1" "$target" && return 0
  mkdir -p "$(dirname "$target")"
  cp -L "$1" "$target.new"
  mv "$target.new" "$target"
}
copy_in /usr/lib/locale/locale-archive /usr/lib/locale/locale-archive
copy_in /lib64/ld-linux-x86-64.so.2 /lib64/ld-linux-x86-64.so.2
native=(/usr/bin/prlimit)
for program in fusefat mkfs.fat; do
  path=$(command -v "$program" || true)
  [ -z "$path" ] || native+=("$path")
done
for program in "${native[@]}"; do
  for lib in $(ldd "$program" | awk '$3 ~ /^\// {print $3}'); do
    copy_in "$lib" "/lib/x86_64-linux-gnu/$(basename "$lib")"
  done
  copy_in "$program" "/usr/local/bin/$(basename "$program")"
done
