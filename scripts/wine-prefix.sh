#!/usr/bin/env bash
# Makes a Wine prefix ready for headless runs: created once, with the null display driver.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$prefix/.lumivast-ready" ] && exit 0
mkdir -p "$prefix"
log=$prefix/.lumivast-setup.log
# A program that faults ends with its fault's code: the debugger that Wine would start (winedbg,
# which waits for a user) is one that does not exist.
aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
no_debugger='lumivast-no-debugger.exe %ld %ld'
create() {
  /usr/lib/wine/wine64 wineboot --init &&
    /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f &&
    /usr/lib/wine/wine64 reg add "$aedebug" /v Debugger /d "$no_debugger" /f &&
    { /usr/lib/wine/wineserver -w || true; }
}
# A first start can fail while other prefixes are being created at the same moment; one retry.
if ! create >"$log" 2>&1; then
  sleep 2
  if ! create >>"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
fi
touch "$prefix/.lumivast-ready"
