#!/usr/bin/env bash
# Runs the installer as a user would on a virtual X display, in a Wine prefix of its own with an
# ARM64, a 64-bit and a 32-bit Photoshop registered and only Lumivast 4 installed for the user, and saves
# a screenshot of each page into build/installer-screenshots, named after the language: the
# language dialog, the welcome page, the page of the hosts found, the last page, the message for
# a module in use and the page after it, the uninstaller's two pages, the page of the hosts
# without any and the question when the user cancels there.
# scripts/installer-screenshot.sh [LANGUAGE...] takes the installer's languages named (en de fr
# es it pt-BR ru ja ko zh-CN zh-TW cs pl hu tr uk nl sv da nb fi), every one without a name, each
# on the system of a user of that language: Wine takes the display language and the code page
# from the locale, and draws Chinese, Japanese and Korean letters only under their own code pages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
shots=$build_root/installer-screenshots

# Each language's name, and the locale of its users.
declare -A locales=([en]=en_US.UTF-8 [de]=de_DE.UTF-8 [fr]=fr_FR.UTF-8 [es]=es_ES.UTF-8 [it]=it_IT.UTF-8
  [pt-BR]=pt_BR.UTF-8 [ru]=ru_RU.UTF-8 [ja]=ja_JP.UTF-8 [ko]=ko_KR.UTF-8 [zh-CN]=zh_CN.UTF-8 [zh-TW]=zh_TW.UTF-8
  [cs]=cs_CZ.UTF-8 [pl]=pl_PL.UTF-8 [hu]=hu_HU.UTF-8 [tr]=tr_TR.UTF-8 [uk]=uk_UA.UTF-8 [nl]=nl_NL.UTF-8
  [sv]=sv_SE.UTF-8 [da]=da_DK.UTF-8 [nb]=nb_NO.UTF-8 [fi]=fi_FI.UTF-8)
all=(en de fr es it pt-BR ru ja ko zh-CN zh-TW cs pl hu tr uk nl sv da nb fi)

wine=/usr/lib/wine/wine64
keys=HKLM\\SOFTWARE\\Adobe\\Photoshop
instdir='C:\Program Files\Lumivast Export Plug-in'
# The buttons a page is left with: Next (Install, Finish, OK, Close), Cancel, Yes.
next=1 cancel=2 yes=6

# Run again by itself inside xvfb-run.
shoot() {
  setup=$1
  shift
  export WINEPREFIX=$build_root/wineprefix-installer-display WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX" "$shots"
  mkdir -p "$shots"
  "$root/scripts/display-prefix.sh" "$WINEPREFIX"
  local settings
  settings="$WINEPREFIX/drive_c/users/$(id -un)/Lumivast 4"
  mkdir -p "$settings"
  printf '[General]\r\nApplicationPath=C:\\Program Files\\Lumivast 4\r\n' >"$settings/Plugin.ini"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkfifo "$work/to-clicker" "$work/from-clicker"

  local held='C:\Program Files (x86)\Adobe\Adobe Photoshop CS6\Plug-ins\Lumivast\Lumivast3_PH6_x86.8be'
  for language in "$@"; do
    locale=${locales[$language]}
    register_hosts
    run "$setup"
    page language $next
    page welcome $next
    page hosts $next
    page finish $next
    ended

    # The 32-bit module held as a running Photoshop holds it.
    coproc holder { $wine "$build_root/x64/bin/HoldFile.exe" "$held"; }
    read -r _ <&"${holder[0]}"
    run "$setup"
    page - $next
    page - $next
    page - $next
    page in-use $next
    page aborted $cancel
    ended
    exec {holder[1]}>&-
    wait "$holder_PID"

    # In place, not from the copy of itself that it would start and leave running.
    run "$instdir\\uninstall.exe" "_?=$instdir"
    page uninstall $next
    page uninstalled $next
    ended

    $wine reg delete "$keys" /reg:64 /f >/dev/null
    $wine reg delete "$keys" /reg:32 /f >/dev/null
    run "$setup"
    page - $next
    page - $next
    page no-host $cancel
    page cancel $yes
    ended
  done
  # Wine's own processes end before the display does.
  /usr/lib/wine/wineserver -k
}

register_hosts() {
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
}

# Starts PROGRAM [ARGUMENTS...] in the language, through the page clicker, which announces each
# page when it is painted and waits to be told which button to press.
run() {
  LC_ALL=$locale $wine "$build_root/x64/bin/PageClicker.exe" --ask "$@" <"$work/to-clicker" >"$work/from-clicker" &
  clicker=$!
  exec {to_clicker}>"$work/to-clicker" {from_clicker}<"$work/from-clicker"
}

# Waits for the next page, saves it as <language>-NAME.png (not for -) and presses the button.
page() {
  local line=
  # Its lines end in CR LF, as a Windows program's do.
  while [ "$line" != $'== ready\r' ]; do
    if ! IFS= read -r -t 120 line <&"$from_clicker"; then
      echo "No page ${1} within two minutes." >&2
      exit 1
    fi
  done
  [ "$1" = - ] || picture "$shots/$language-$1.png"
  echo "$2" >&"$to_clicker"
}

# The program has ended after its last page.
ended() {
  exec {to_clicker}>&- {from_clicker}<&-
  wait "$clicker" || true
}

# The display as soon as it holds still, since Wine puts what a window painted on the display
# shortly after. By ImageMagick's import, which takes in the windows of every depth (xwd leaves
# a message box black); as PPM, which has no time stamp to tell two pictures apart.
picture() {
  import -window root "ppm:$work/before.ppm"
  while import -window root "ppm:$work/now.ppm" && ! cmp -s "$work/before.ppm" "$work/now.ppm"; do
    mv "$work/now.ppm" "$work/before.ppm"
  done
  convert "ppm:$work/now.ppm" "$1"
}

if [ "${1:-}" = --shoot ]; then
  shift
  shoot "$@"
  exit
fi

languages=("$@")
[ $# -gt 0 ] || languages=("${all[@]}")
for language in "${languages[@]}"; do
  if [ -z "${locales[$language]:-}" ]; then
    echo "usage: $0 [LANGUAGE...], the languages out of: ${all[*]}" >&2
    exit 2
  fi
done
setup=$("$root/scripts/package.sh" | tail -n 1 | cut -d' ' -f3-)
"$root/scripts/build.sh" HoldFile PageClicker >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --shoot "$setup" "${languages[@]}"
ls "$shots"/*.png
