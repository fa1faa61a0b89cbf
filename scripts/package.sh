#!/usr/bin/env bash
# Builds the modules when needed and packs them for Photoshop users: the installer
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
# Each module: its build tree, file and folder in the zip, in the order of the zip.
modules=(x64:Lumivast4_PH6_x64.8be:64-bit x86:Lumivast3_PH6_x86.8be:32-bit arm64:Lumivast4_PH6_arm64.8be:ARM64)
declare -A folder
zip_modules=()
for module in "${modules[@]}"; do
  IFS=: read -r tree file zip_folder <<<"$module"
  folder[$tree]=$build_root/$tree/bin
  # A release is whole: the installer puts whichever module a Photoshop needs.
  if [ ! -f "${folder[$tree]}/$file" ]; then
    echo "package.sh: the $tree module ${folder[$tree]}/$file was not built; a release needs all three modules, so nothing was packed" >&2
    exit 1
  fi
  if [ -n "$signing" ]; then
    mkdir -p "$staging/$tree"
    cp "${folder[$tree]}/$file" "$staging/$tree/"
    folder[$tree]=$staging/$tree
    "$root/package/sign.sh" "${folder[$tree]}/$file"
  fi
  zip_modules+=(--module "$zip_folder=${folder[$tree]}/$file")
done
zip=$(/usr/bin/python3 -B "$root/package/make_zip.py" "${zip_modules[@]}" \
  --install "$root/package/INSTALL.txt" --out "$staging")
version=$(basename "$zip" .zip)
version=${version#lumivast-export-plugin-}
setup=$staging/lumivast-export-plugin-$version-setup.exe
if ! makensis -WX -V2 -DVERSION="$version" -DMODULES64="${folder[x64]}" -DMODULES32="${folder[x86]}" \
  -DMODULESARM64="${folder[arm64]}" \
  ${signing:+-DSIGN="$root/package/sign.sh"} -DOUTFILE="$setup" "$root/package/Installer.nsi" \
  >"$build_root/package-installer.log" 2>&1; then
  cat "$build_root/package-installer.log" >&2
  exit 1
fi
dist=$build_root/dist
mkdir -p "$dist"
mv "$zip" "$setup" "$dist/"
sha256sum "$dist/$(basename "$zip")" "$dist/$(basename "$setup")"
