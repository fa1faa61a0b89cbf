#!/usr/bin/env bash
# Runs the installer as a user would on a virtual X display, in a Wine prefix of its own with an
# ARM64, a 64-bit and a 32-bit Photoshop registered and only Lumivast 4 installed for the user,
# and saves a screenshot of each page into build/installer-screenshots: the language dialog, the welcome
# page, the page of the hosts found, the last page, the message for a module in use and the page
# after it, and the page of the hosts without any. In English, then in German (de-*.png) and
# Japanese (ja-*.png) as a user of that display language sees them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
shots=$build_root/installer-screenshots

# Run again by itself inside xvfb-run.
shoot() {
  setup=$1
  export WINEPREFIX=$build_root/wineprefix-installer-display WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX" "$shots"
  mkdir -p "$shots"
  "$root/scripts/display-prefix.sh" "$WINEPREFIX"
  local wine=/usr/lib/wine/wine64 keys=HKLM\\SOFTWARE\\Adobe\\Photoshop
  $wine reg add "$keys\\80.0" /v ApplicationPath /d 'C:\Program Files\Adobe\Adobe Photoshop 2023' /reg:64 /f >/dev/null
  $wine reg add "$keys\\70.0" /v ApplicationPath /d 'C:\Program Files\Adobe\Adobe Photoshop 2019' /reg:64 /f >/dev/null
  $wine reg add "$keys\\70.0" /v PluginPath /d 'C:\Program Files\Adobe\Adobe Photoshop 2019\Plug-ins' /reg:64 /f >/dev/null
  $wine reg add "$keys\\60.0" /v ApplicationPath /d 'C:\Program Files (x86)\Adobe\Adobe Photoshop CS6' /reg:32 /f >/dev/null
  # Their programs, whose machine picks the module: a program of each build tree stands in.
  local tree folder
  for tree in "arm64:Program Files/Adobe/Adobe Photoshop 2023" "x64:Program Files/Adobe/Adobe Photoshop 2019" \
    "x86:Program Files (x86)/Adobe/Adobe Photoshop CS6"; do
    folder="$WINEPREFIX/drive_c/${tree#*:}"
    mkdir -p "$folder/Plug-ins"
    cp "$build_root/${tree%%:*}/bin/HoldFile.exe" "$folder/Photoshop.exe"
  done
  local settings
  settings="$WINEPREFIX/drive_c/users/$(id -un)/Lumivast 4"
  mkdir -p "$settings"
  printf '[General]\r\nApplicationPath=C:\\Program Files\\Lumivast 4\r\n' >"$settings/Plugin.ini"

  local held='C:\Program Files (x86)\Adobe\Adobe Photoshop CS6\Plug-ins\Lumivast\Lumivast3_PH6_x86.8be'
  for language in "${languages[@]}"; do
    use_language "$language"
    installer &
    page language Return
    page welcome Return
    page hosts Return
    sleep 2
    page finish Return
    wait

    # The 32-bit module held as a running Photoshop holds it.
    coproc holder { $wine "$build_root/x64/bin/HoldFile.exe" "$held"; }
    read -r _ <&"${holder[0]}"
    installer &
    local installer=$!
    page - Return
    page - Return
    page - Return
    page in-use Return
    page aborted Return
    # The installer stopped: its exit code is not 0.
    wait $installer || true
    exec {holder[1]}>&-
    wait
  done

  $wine reg delete "$keys" /reg:64 /f >/dev/null
  $wine reg delete "$keys" /reg:32 /f >/dev/null
  for language in "${languages[@]}"; do
    use_language "$language"
    installer &
    page - Return
    page - Return
    page no-host Escape
    page cancel Return
    wait
  done
  # Wine's own processes end before the display does.
  /usr/lib/wine/wineserver -k
}

# English as the display language, then German, then Japanese on a Japanese system (Wine draws
# Japanese letters with the CJK fonts only under code page 932): locale, and the prefix of the
# pictures' names.
languages=("C.UTF-8 C.UTF-8 " "C.UTF-8 de_DE.UTF-8 de-" "ja_JP.UTF-8 ja_JP.UTF-8 ja-")

# Takes one of $languages for the installer's next runs.
use_language() {
  read -r ctype messages shot_prefix <<<"$1"
}

installer() {
  env -u LC_ALL LANG=C.UTF-8 LC_CTYPE="$ctype" LC_MESSAGES="$messages" /usr/lib/wine/wine "$setup"
}

# Waits for the page to paint, saves it as NAME.png (not for -) and presses KEY.
page() {
  sleep 3
  [ "$1" = - ] || import -window root "$shots/${shot_prefix}$1.png"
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
