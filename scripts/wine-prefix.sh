#!/usr/bin/env bash
# Makes a Wine prefix ready for headless runs: created once, with the null display driver.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.lumivast-ready" ]; then
  mkdir -p "$prefix"
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  /usr/lib/wine/wineserver -w || true
  touch "$prefix/.lumivast-ready"
fi
