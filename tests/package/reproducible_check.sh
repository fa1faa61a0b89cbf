#!/usr/bin/env bash
# Packages this checkout, then packages a copy of it in another folder, later, in another time
# zone and under another umask, and compares the SHA-256 of each module, of the zip and of the
# installer. With a certificate given to scripts/package.sh, both packages are signed with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}

# The zip and the installer that a run of scripts/package.sh made: it prints the SHA-256 and path
# of each, one line each.
package() {
  "$@" | cut -d' ' -f3-
}
mapfile -t first < <(package "$root/scripts/package.sh")

# Tracked files and new ones that are not ignored, as they are now: uncommitted work counts.
elsewhere=$build_root/reproducible-check/a/folder/of/another/length
rm -rf "$elsewhere"
mkdir -p "$elsewhere/src"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done) |
  tar -C "$root" --null -T - -cf - | tar -C "$elsewhere/src" -xf -
# A signed package is signed at SOURCE_DATE_EPOCH or at the commit's time: the copy, which has no
# commit, gets that time as a build from a source archive would.
signing_time=()
[ -z "${LUMIVAST_SIGN_PKCS12:-}" ] ||
  signing_time=(SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}")
# The copy and its configuration take more than a second, so its links fall in another second.
mapfile -t second < <(umask 077 && package env -u SOURCE_DATE_EPOCH "${signing_time[@]}" TZ=Pacific/Kiritimati \
  LUMIVAST_BUILD_ROOT="$elsewhere/build" "$elsewhere/src/scripts/package.sh")
[ ${#first[@]} -eq 2 ] && [ ${#second[@]} -eq 2 ] || { echo "scripts/package.sh did not make both files" >&2; exit 1; }

status=0
compare() {
  local name=$1 one=$2 other=$3
  local a b
  a=$(sha256sum <"$one" | cut -d' ' -f1)
  b=$(sha256sum <"$other" | cut -d' ' -f1)
  if [ "$a" = "$b" ]; then
    echo "same     $a  $name"
  else
    echo "DIFFERS  $a  $one"
    echo "         $b  $other"
    status=1
  fi
}
for module in x64/bin/Lumivast4_PH6_x64.8be x86/bin/Lumivast3_PH6_x86.8be arm64/bin/Lumivast4_PH6_arm64.8be; do
  compare "$(basename "$module")" "$build_root/$module" "$elsewhere/build/$module"
done
for i in 0 1; do
  compare "$(basename "${first[$i]}")" "${first[$i]}" "${second[$i]}"
done
[ "$status" -eq 0 ] && rm -rf "$build_root/reproducible-check"
exit $status
