#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine; does nothing when all is there.
#   scripts/setup.sh                   everything: the three modules, every test, the release
#   scripts/setup.sh --export ARCH...  only what the main job needs to build and run the modules
#                                      named (x64, x86, arm64): no test tools, and zig and the
#                                      arm64 root only for arm64
#   scripts/setup.sh --images          only the readers of the main job's TIFF, PNG, JPEG and
#                                      Photoshop files, saying first what it installs
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Wine takes the display language from LC_MESSAGES and the ANSI code page from LC_CTYPE, and only
# from a locale that is installed (in one that is not, it finds no file named outside ASCII): the
# languages of our texts and of the installer, and Norwegian Nynorsk, which reads Bokmål; the code
# pages of the user-name tests (tests/users: 1251, 1253, 932, 936, 950), Japanese for the second
# run of the x64 tests in a double-byte code page (scripts/test.sh), German system texts, and
# English, the display language of the tests that read the module's English texts.
all_locales=(cs_CZ.UTF-8 da_DK.UTF-8 de_DE.UTF-8 el_GR.UTF-8 en_US.UTF-8 es_ES.UTF-8 fi_FI.UTF-8 fr_FR.UTF-8
  hu_HU.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8 nb_NO.UTF-8 nl_NL.UTF-8 nn_NO.UTF-8 pl_PL.UTF-8 pt_BR.UTF-8
  ru_RU.UTF-8 sv_SE.UTF-8 tr_TR.UTF-8 uk_UA.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8)
# The sample image is made with numpy; wine64 makes the prefixes, also for 32-bit programs.
# llvm-14 has llvm-windres-14, the resource compiler of the ARM64 module; zig's install check
# (scripts/zig-mends/check.sh) reads its probes with pefile and runs one under wine64.
packages=(cmake make python3-numpy)
# tiffcp undoes any TIFF compression for tifffile; psd-tools reads Photoshop documents and PSB;
# ImageMagick reads the other formats, Pillow tells their animation and indices.
image_readers=(libtiff-tools python3-tifffile imagemagick python3-pil python3-psd-tools)
# Real images of public test sets for the main job's tests: PngSuite in Go's sources, TIFFs and
# EXIF-turned JPEGs in golang.org/x/image's and the imaging library's test data.
test_images=(golang-src golang-golang-x-image-dev golang-github-disintegration-imaging-dev)
locales=()
arm64=
module() {
  case $1 in
    x64) packages+=(mingw-w64 wine64) ;;
    x86) packages+=(mingw-w64 wine64 wine32:i386) ;;
    arm64) packages+=(llvm-14 python3-pefile wine64) arm64=yes ;;
    *) echo "usage: scripts/setup.sh [--export x64|x86|arm64...]" >&2; exit 2 ;;
  esac
}
folded() {
  local name=${1,,}
  echo "${name/utf-8/utf8}"
}
announce=
if [ "${1:-}" = --images ]; then
  packages=(python3-numpy "${image_readers[@]}")
  announce=yes
elif [ "${1:-}" = --export ]; then
  shift
  for arch in "$@"; do module "$arch"; done
  # Of ours, the locale that the export runs in (its code page), when it names one.
  wanted=$(folded "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}")
  for l in "${all_locales[@]}"; do
    if [ "$wanted" = "$(folded "$l")" ]; then locales+=("$l"); fi
  done
else
  for arch in x64 x86 arm64; do module "$arch"; done
  # clang and libclang-rt-14-dev (its sanitizer and libFuzzer run-times) build the native tests.
  # nsis builds the installer; osslsigncode signs a release. fonts-wqy-zenhei and
  # fonts-wqy-microhei have the Chinese, Japanese and Korean letters of the screenshots.
  # fusefat and dosfstools make the real FAT file system that the fault tests export to.
  packages+=("${image_readers[@]}" "${test_images[@]}" googletest python3-pefile netpbm xvfb x11-apps unzip nsis osslsigncode clang
    libclang-rt-14-dev fonts-wqy-zenhei fonts-wqy-microhei fusefat dosfstools)
  locales=("${all_locales[@]}")
fi
[ ${#locales[@]} -eq 0 ] || packages+=(locales)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "$(folded "$l")" || missing_locales+=("$l")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [[ " ${missing[*]} " == *" wine32:i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
if [ ${#missing[@]} -gt 0 ]; then
  [ -z "$announce" ] || echo "Reading the image needs Debian's ${missing[*]}: installing them first"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for l in "${missing_locales[@]}"; do
  echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
done
[ ${#missing_locales[@]} -eq 0 ] || "${sudo_cmd[@]}" locale-gen >/dev/null

# The ARM64 module's compiler, and the arm64 root for its tests (after the locales, which it
# copies); without them the other two modules are still built and tested.
if [ -n "$arm64" ]; then
  "$here/setup-zig.sh" || echo "setup: zig 0.11 could not be installed" >&2
  "$here/setup-arm64-wine.sh" ||
    echo "setup: the arm64 root could not be made: the ARM64 module cannot run here" >&2
fi
