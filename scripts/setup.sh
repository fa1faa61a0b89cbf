#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine; does nothing when all is there.
set -euo pipefail

# clang and libclang-rt-14-dev (its sanitizer and libFuzzer run-times) build the native tests.
# nsis builds the installer; osslsigncode signs a release.
# llvm-14 has llvm-windres-14, the resource compiler of the ARM64 module.
packages=(cmake make mingw-w64 wine64 googletest python3-pefile python3-numpy netpbm imagemagick xvfb x11-apps
  unzip nsis osslsigncode clang libclang-rt-14-dev llvm-14 locales fonts-wqy-zenhei fonts-wqy-microhei)
# Wine takes the display language from LC_MESSAGES and the ANSI code page from LC_CTYPE, and only
# from a locale that is installed (in one that is not, it finds no file named outside ASCII): the
# languages of our texts and of the installer, and the code pages of the user-name tests
# (tests/users: 1251, 1253, 932, 936, 950), German system texts, and English, the display language
# of the tests that read the module's English texts. fonts-wqy-zenhei and fonts-wqy-microhei have the
# Chinese, Japanese and Korean letters of the screenshots.
locales=(de_DE.UTF-8 el_GR.UTF-8 en_US.UTF-8 es_ES.UTF-8 fr_FR.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8
  pt_BR.UTF-8 ru_RU.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=("wine32:i386")
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing_locales+=("$l")
done

# The ARM64 module's compiler, and the arm64 root for its tests (after the locales, which it
# copies); without them the other two modules are still built and tested.
arm64_tools() {
  "$(dirname "$0")/setup-zig.sh" || echo "setup: zig 0.11 could not be installed" >&2
  "$(dirname "$0")/setup-arm64-wine.sh" ||
    echo "setup: the arm64 root could not be made: the ARM64 module's tests cannot run here" >&2
}

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ]; then
  arm64_tools
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for l in "${missing_locales[@]}"; do
  echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
done
[ ${#missing_locales[@]} -eq 0 ] || "${sudo_cmd[@]}" locale-gen >/dev/null
arm64_tools
