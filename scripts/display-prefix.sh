#!/usr/bin/env bash
# Makes a Wine prefix ready for pictures on a virtual X display: created once, with Wine's normal
# display driver (the tests' prefixes use the null driver, which draws nothing).
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$prefix/.lumivast-ready" ] && exit 0
mkdir -p "$prefix"
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
# There is no window manager on the virtual display: Wine draws captions and frames itself.
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
# The fonts that the dialogs ask for are missing here, and Wine's own choice depends on the fonts
# installed: Tahoma, the Western one, is drawn with DejaVu Sans, which is wider; the Chinese,
# Japanese and Korean ones, asked for by their own names, with WenQuanYi Micro Hei (WenQuanYi Zen
# Hei, Wine's choice without it, loses strokes of the small letters).
replace() {
  LC_ALL=C.UTF-8 /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /d "$2" /f >/dev/null 2>&1
}
replace Tahoma "DejaVu Sans"
for font in "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic" 굴림 Gulim 宋体 SimSun 新細明體 PMingLiU; do
  replace "$font" "WenQuanYi Micro Hei"
done
/usr/lib/wine/wineserver -w
touch "$prefix/.lumivast-ready"
