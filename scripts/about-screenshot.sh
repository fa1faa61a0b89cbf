#!/usr/bin/env bash
# Shows the About box of each module on a virtual X display with Wine's normal display driver
# and saves a screenshot of the display per module into its build tree: about-<arch>.png in the
# machine's locale, and about-<arch>-<locale>.png for each of the languages below, each with
# that language as display language and its code page (LC_ALL).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Run again by itself inside xvfb-run: one module's box, one screenshot.
shoot() {
  local build=$1 runner=$2 shot=$3 locale=${4:-}
  [ -n "$locale" ] && export LC_ALL=$locale.UTF-8
  export WINEPREFIX=$build/wineprefix-display WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$root/scripts/display-prefix.sh" "$WINEPREFIX"
  local marker=$build/about-screenshot.done log=$build/about-screenshot.log
  rm -f "$marker" "$shot"
  "$runner" "$build/bin/lumivast-about.exe" --close-when "Z:${marker//\//\\}" >"$log" 2>&1 &
  local program=$!
  for _ in $(seq 1 600); do
    grep -q "About box shown\|no About box" "$log" && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q "About box shown" "$log"; then
    sleep 1 # let the box and its owner finish painting
    import -window root "$shot"
  fi
  touch "$marker"
  local status=0
  wait "$program" || status=$?
  /usr/lib/wine/wineserver -w
  rm -f "$marker"
  cat "$log"
  return $status
}
if [ "${1:-}" = --shoot ]; then
  shift
  shoot "$@"
  exit
fi

"$root/scripts/build.sh" lumivast_module lumivast-about >/dev/null
status=0
for arch in x64 x86; do
  build="${LUMIVAST_BUILD_ROOT:-$root/build}/$arch"
  runner=/usr/lib/wine/wine64
  [ "$arch" = x86 ] && runner=/usr/lib/wine/wine
  for locale in "" ${LUMIVAST_ABOUT_LOCALES-ja_JP zh_CN zh_TW ko_KR ru_RU de_DE cs_CZ pl_PL hu_HU tr_TR uk_UA nl_NL sv_SE da_DK nb_NO fi_FI}; do
    shot="$build/about-$arch${locale:+-$locale}.png"
    if xvfb-run -a -s "-screen 0 1024x768x24" "$0" --shoot "$build" "$runner" "$shot" "$locale" && [ -f "$shot" ]; then
      echo "About box of the $arch module${locale:+ under $locale}: $shot"
    else
      echo "no screenshot of the $arch module's About box${locale:+ under $locale}" >&2
      status=1
    fi
  done
done
exit $status
