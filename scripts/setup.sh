#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine; does nothing when all is there.
set -euo pipefail

# clang and libclang-rt-14-dev (its sanitizer and libFuzzer run-times) build the native tests.
# nsis builds the installer; xdotool presses its buttons for the screenshots.
packages=(cmake make mingw-w64 wine64 googletest python3-pefile python3-numpy netpbm imagemagick xvfb x11-apps
  xdotool unzip nsis clang libclang-rt-14-dev)
# A font with Chinese, Japanese and Korean letters for the About box's screenshots in those languages.
packages+=(locales fonts-wqy-zenhei)
# The display languages of the per-language test runs, besides those of the user name tests.
locales=(fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 pt_BR.UTF-8 ko_KR.UTF-8)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=("wine32:i386")

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
generate=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || generate+=("$l")
done

if [ ${#missing[@]} -eq 0 ] && [ ${#generate[@]} -eq 0 ]; then
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for l in "${generate[@]}"; do
  grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
done
[ ${#generate[@]} -eq 0 ] || "${sudo_cmd[@]}" locale-gen >/dev/null
