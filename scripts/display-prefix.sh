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
# Chinese, Japanese and Korean texts ask for the fonts of those Windows by their own names, which
# are missing here: Wine's own choice, WenQuanYi Zen Hei, loses strokes of the small letters.
for font in "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic" 굴림 Gulim 宋体 SimSun 新細明體 PMingLiU; do
  LC_ALL=C.UTF-8 /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" \
    /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
done
/usr/lib/wine/wineserver -w
touch "$prefix/.lumivast-ready"
