#!/usr/bin/env bash
# Makes a Wine prefix ready for headless runs: created once, with the null display driver, by the
# given runner (default: the 64-bit loader, whose prefixes serve x86 programs too).
# Under emulation (the ARM64 runner), on every call, the prefix's server and services are also
# started here, with their output in the log, so that no test's output is held open by services
# that it started.
set -euo pipefail
prefix=$1
runner=${2:-/usr/lib/wine/wine64}
server=/usr/lib/wine/wineserver
emulated=
case $runner in
  */arm64-wine.sh) server=${runner%-wine.sh}-wineserver.sh emulated=yes ;;
esac
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
log=$prefix/.lumivast-setup.log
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
if [ ! -f "$prefix/.lumivast-ready" ]; then
  # What a making that failed left behind (on a full disk, say) is not built upon.
  if [ -d "$prefix" ]; then
    "$server" -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
  fi
  mkdir -p "$prefix"
  # A first start can fail while other prefixes are being created at the same moment; one retry.
  if ! create >"$log" 2>&1; then
    sleep 2
    if ! create >>"$log" 2>&1; then
      cat "$log" >&2
      exit 1
    fi
  fi
  touch "$prefix/.lumivast-ready"
fi
if [ -n "$emulated" ]; then
  # Kept for the run (one may still run from before); scripts/arm64-unmount.sh ends it with the run.
  "$server" -p >>"$log" 2>&1 || true
  "$runner" wineboot >>"$log" 2>&1
fi
