#!/usr/bin/env bash
# Builds both modules when needed and packs them for Photoshop users: the installer
# build/dist/lumivast-export-plugin-<version>-setup.exe, and the zip with their installation notes
# and SHA-256 beside it, <version> as the About box shows it. Prints the SHA-256 and path of both.
# Every package of the same commit has the same bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
mkdir -p "$build_root"
log=$build_root/package-build.log
if ! "$root/scripts/build.sh" lumivast_module >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  exit 1
fi
zip=$(/usr/bin/python3 -B "$root/package/make_zip.py" \
  --module "64-bit=$build_root/x64/bin/Lumivast4_PH6_x64.8be" \
  --module "32-bit=$build_root/x86/bin/Lumivast3_PH6_x86.8be" \
  --install "$root/package/INSTALL.txt" --out "$build_root/dist")
version=$(basename "$zip" .zip)
version=${version#lumivast-export-plugin-}
setup=$build_root/dist/lumivast-export-plugin-$version-setup.exe
if ! makensis -WX -V2 -DVERSION="$version" -DMODULES64="$build_root/x64/bin" -DMODULES32="$build_root/x86/bin" \
  -DOUTFILE="$setup.partial" "$root/package/Installer.nsi" >"$build_root/package-installer.log" 2>&1; then
  cat "$build_root/package-installer.log" >&2
  rm -f "$setup.partial"
  exit 1
fi
mv "$setup.partial" "$setup"
sha256sum "$zip" "$setup"
