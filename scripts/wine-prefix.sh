#!/usr/bin/env bash
# Makes a Wine prefix ready for headless runs: created once, with the null display driver, by the
# given runner (default: the 64-bit loader, whose prefixes serve x86 programs too).
#   scripts/wine-prefix.sh PREFIX [RUNNER [BASE]]
# With BASE, the prefix is a copy of that prefix, which is made first when it is not there yet
# (one wineboot for many prefixes): Wine's programs and libraries are hard links into it, and
# every other file (the registry, Wine's settings files) is copied.
# Under emulation (the ARM64 runner), on every call, the prefix's server and services are also
# started here, with their output in the log, so that no test's output is held open by services
# that it started.
set -euo pipefail
prefix=$1
runner=${2:-/usr/lib/wine/wine64}
base=${3:-}
server=/usr/lib/wine/wineserver
wine_inf=/usr/share/wine/wine.inf
emulated=
case $runner in
  */arm64-wine.sh)
    server=${runner%-wine.sh}-wineserver.sh emulated=yes
    . "$(dirname "$runner")/arm64-root.sh"
    wine_inf=$arm64_root$wine_inf
    ;;
esac
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A program that faults ends with its fault's code: the debugger that Wine would start (winedbg,
# which waits for a user) is one that does not exist.
aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
no_debugger='lumivast-no-debugger.exe %ld %ld'
create() {
  "$runner" wineboot --init &&
    "$runner" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f &&
    "$runner" reg add "$aedebug" /v Debugger /d "$no_debugger" /f &&
    { "$server" -w || true; }
}
# What a making that failed left behind (on a full disk, say) is not built upon.
discard() {
  if [ -d "$1" ]; then
    WINEPREFIX=$1 "$server" -k >/dev/null 2>&1 || true
    rm -rf "$1"
  fi
}
boot() {
  local made=$1 log=$1/.lumivast-setup.log
  discard "$made"
  mkdir -p "$made"
  # A first start can fail while other prefixes are being created at the same moment; one retry.
  if ! WINEPREFIX=$made create >"$log" 2>&1; then
    sleep 2
    if ! WINEPREFIX=$made create >>"$log" 2>&1; then
      cat "$log" >&2
      exit 1
    fi
  fi
  touch "$made/.lumivast-ready"
}
# Only the files over 64 KiB below drive_c are linked: Wine's libraries, programs and tables,
# which no program of a test opens for writing. A write into one would reach every copy.
# The file wineserver names the base's folder for its server's socket in /tmp: a copy makes a
# folder of its own at its first start, as a new prefix does.
copy() {
  local from=$1 to=$2
  discard "$to"
  cp -al "$from" "$to"
  rm -f "$to/wineserver"
  (cd "$from" && find . -type f ! -path ./wineserver ! \( -path './drive_c/*' -size +64k \) -print0 |
    xargs -0 cp -a --remove-destination --parents -t "$to")
}
# Made, and by the Wine installed now: Wine updates a prefix of another version at its next start,
# rewriting its libraries in place, which in a copy would reach the base and every copy.
current() {
  [ -f "$1/.lumivast-ready" ] &&
    { [ ! -f "$wine_inf" ] || [ "$(tr -d '\r\n' 2>/dev/null <"$1/.update-timestamp")" = "$(stat -c %Y "$wine_inf")" ]; }
}
if [ -n "$base" ]; then
  if ! current "$prefix"; then
    # Copies made at once wait for the one making of their base.
    mkdir -p "$(dirname "$base")"
    (
      flock 9
      current "$base" || boot "$base"
    ) 9>"$base.lock"
    # Made under another name and renamed when whole, so that a copy cut short is never taken.
    mkdir -p "$(dirname "$prefix")"
    copy "$base" "$prefix.making"
    discard "$prefix"
    mv "$prefix.making" "$prefix"
    # A server's first start makes its folder in /tmp and names it in the prefix (the file
    # wineserver). Made here, before the tests: first starts of several tests at once in a
    # prefix without it raced, and one ended at once, its folder not there.
    if [ -z "$emulated" ]; then
      WINEPREFIX=$prefix "$server" -p0 && { WINEPREFIX=$prefix "$server" -k || true; }
    fi
  fi
elif [ ! -f "$prefix/.lumivast-ready" ]; then
  boot "$prefix"
fi
export WINEPREFIX=$prefix
if [ -n "$emulated" ]; then
  log=$prefix/.lumivast-setup.log
  # Kept for the run (one may still run from before); scripts/arm64-unmount.sh ends it with the run.
  "$server" -p >>"$log" 2>&1 || true
  "$runner" wineboot >>"$log" 2>&1
fi
