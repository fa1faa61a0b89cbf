#!/usr/bin/env bash
# Runs the installer as a user would on a virtual X display, in a Wine prefix of its own with a
# 64-bit and a 32-bit Photoshop registered and only Lumivast 4 installed for the user, and saves
# a screenshot of each page into build/installer-screenshots: the welcome page, the page of the
# hosts found, the last page, the message for a module in use and the page after it, and the
# page of the hosts without any.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
shots=$build_root/installer-screenshots

# Run again by itself inside xvfb-run.
shoot() {
  local setup=$1
  export WINEPREFIX=$build_root/wineprefix-installer-display WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX" "$shots"
  mkdir -p "$shots"
  "$root/scripts/display-prefix.sh" "$WINEPREFIX"
  local wine=/usr/lib/wine/wine64 keys=HKLM\\SOFTWARE\\Adobe\\Photoshop
  $wine reg add "$keys\\70.0" /v PluginPath /d 'C:\Program Files\Adobe\Adobe Photoshop 2019\Plug-ins' /reg:64 /f >/dev/null
  $wine reg add "$keys\\60.0" /v ApplicationPath /d 'C:\Program Files (x86)\Adobe\Adobe Photoshop CS6' /reg:32 /f >/dev/null
  local settings
  settings="$WINEPREFIX/drive_c/users/$(id -un)/Lumivast 4"
  mkdir -p "$settings"
  printf '[General]\r\nApplicationPath=C:\\Program Files\\Lumivast 4\r\n' >"$settings/Plugin.ini"

  /usr/lib/wine/wine "$setup" &
  page welcome Return
  page hosts Return
  sleep 2
  page finish Return
  wait

  # The 32-bit module held as a running Photoshop holds it.
  local held='C:\Program Files (x86)\Adobe\Adobe Photoshop CS6\Plug-ins\Lumivast\Lumivast3_PH6_x86.8be'
  coproc holder { $wine "$build_root/x64/bin/HoldFile.exe" "$held"; }
  read -r _ <&"${holder[0]}"
  /usr/lib/wine/wine "$setup" &
  local installer=$!
  page - Return
  page - Return
  page in-use Return
  page aborted Return
  # The installer stopped: its exit code is not 0.
  wait $installer || true
  exec {holder[1]}>&-
  wait

  $wine reg delete "$keys" /reg:64 /f >/dev/null
  $wine reg delete "$keys" /reg:32 /f >/dev/null
  /usr/lib/wine/wine "$setup" &
  page - Return
  page no-host Escape
  page cancel Return
  wait
  # Wine's own processes end before the display does.
  /usr/lib/wine/wineserver -k
}

# Waits for the page to paint, saves it as NAME.png (not for -) and presses KEY.
page() {
  sleep 3
  [ "$1" = - ] || import -window root "$shots/$1.png"
  xdotool key "$2"
}

if [ "${1:-}" = --shoot ]; then
  shift
  shoot "$@"
  exit
fi

setup=$("$root/scripts/package.sh" | tail -n 1 | cut -d' ' -f3-)
"$root/scripts/build.sh" HoldFile >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --shoot "$setup"
ls "$shots"/*.png
