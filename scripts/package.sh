#!/usr/bin/env bash
# Builds both modules when needed and packs them for Photoshop users: the installer
# build/dist/lumivast-export-plugin-<version>-setup.exe, and the zip with their installation notes
# and SHA-256 beside it, <version> as the About box shows it. Prints the SHA-256 and path of both.
# Every package of the same commit has the same bytes.
# With LUMIVAST_SIGN_PKCS12 and LUMIVAST_SIGN_PASSWORD_FILE (see package/sign.sh) the modules, the
# installer and its uninstaller are signed; without, nothing is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
signing=${LUMIVAST_SIGN_PKCS12:+yes}
if [ -n "$signing" ]; then
  # makensis runs its signing commands in the script's folder.
  LUMIVAST_SIGN_PKCS12=$(realpath -m "$LUMIVAST_SIGN_PKCS12")
  LUMIVAST_SIGN_PASSWORD_FILE=${LUMIVAST_SIGN_PASSWORD_FILE:+$(realpath -m "$LUMIVAST_SIGN_PASSWORD_FILE")}
  LUMIVAST_SIGN_CA_FILE=${LUMIVAST_SIGN_CA_FILE:+$(realpath -m "$LUMIVAST_SIGN_CA_FILE")}
  export LUMIVAST_SIGN_PKCS12 LUMIVAST_SIGN_PASSWORD_FILE LUMIVAST_SIGN_CA_FILE
  "$root/package/sign.sh" --check
fi
mkdir -p "$build_root"
log=$build_root/package-build.log
if ! "$root/scripts/build.sh" lumivast_module >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  exit 1
fi
# Everything is made here and reaches build/dist only when all of it is made (and signed).
staging=$build_root/package-staging
trap 'rm -rf "$staging"' EXIT
rm -rf "$staging"
modules64=$build_root/x64/bin
modules32=$build_root/x86/bin
if [ -n "$signing" ]; then
  mkdir -p "$staging/x64" "$staging/x86"
  cp "$modules64/Lumivast4_PH6_x64.8be" "$staging/x64/"
  cp "$modules32/Lumivast3_PH6_x86.8be" "$staging/x86/"
  modules64=$staging/x64
  modules32=$staging/x86
  "$root/package/sign.sh" "$modules64/Lumivast4_PH6_x64.8be" "$modules32/Lumivast3_PH6_x86.8be"
fi
zip=$(/usr/bin/python3 -B "$root/package/make_zip.py" \
  --module "64-bit=$modules64/Lumivast4_PH6_x64.8be" \
  --module "32-bit=$modules32/Lumivast3_PH6_x86.8be" \
  --install "$root/package/INSTALL.txt" --out "$staging")
version=$(basename "$zip" .zip)
version=${version#lumivast-export-plugin-}
setup=$staging/lumivast-export-plugin-$version-setup.exe
if ! makensis -WX -V2 -DVERSION="$version" -DMODULES64="$modules64" -DMODULES32="$modules32" \
  ${signing:+-DSIGN="$root/package/sign.sh"} -DOUTFILE="$setup" "$root/package/Installer.nsi" \
  >"$build_root/package-installer.log" 2>&1; then
  cat "$build_root/package-installer.log" >&2
  exit 1
fi
dist=$build_root/dist
mkdir -p "$dist"
mv "$zip" "$setup" "$dist/"
sha256sum "$dist/$(basename "$zip")" "$dist/$(basename "$setup")"
