#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine; does nothing when all is there.
set -euo pipefail

# clang and libclang-rt-14-dev (its sanitizer and libFuzzer run-times) build the native tests.
# nsis builds the installer; xdotool presses its buttons for the screenshots; osslsigncode signs a release.
packages=(cmake make mingw-w64 wine64 googletest python3-pefile python3-numpy netpbm imagemagick xvfb x11-apps
  xdotool unzip nsis osslsigncode clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=("wine32:i386")

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
