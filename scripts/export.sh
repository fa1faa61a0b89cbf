#!/usr/bin/env bash
# The main job: sets up the machine when needed with what it uses, builds the x64 and the x86
# module, and exports an image through each module as the host would, into a stand-in Lumivast
# application.
#
#   scripts/export.sh                      the sample image (RGB, 16-bit, alpha, 16000 x 40)
#   scripts/export.sh IMAGE                a TIFF, PNG, JPEG, Photoshop document (.psd), PGM,
#                                          PPM, PAM or PFM file of your own
#   scripts/export.sh --module x64 IMAGE   through one module only (x64: Lumivast 4, x86: Lumivast 3)
#   scripts/export.sh --module arm64       through the ARM64 module (Lumivast 4) under emulation, as
#                                          its tests run it; installs zig and the arm64 root first
#   scripts/export.sh --module all         through the three
#   scripts/export.sh --user NAME          as the Windows user NAME (a prefix of its own), into the
#                                          user's own Temp; LC_ALL picks the code page, e.g.
#                                          LC_ALL=ja_JP.UTF-8 scripts/export.sh --user 八十
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${LUMIVAST_BUILD_ROOT:-$root/build}
py=(/usr/bin/python3 -B)
. "$root/scripts/arm64-root.sh"
arm64_runner=$root/scripts/arm64-wine.sh

usage() {
  echo "usage: scripts/export.sh [--module x64|x86|arm64|all] [--user NAME] [IMAGE]" >&2
  exit 2
}

arches=(x64 x86)
image=
user=
while [ $# -gt 0 ]; do
  case $1 in
    --module)
      [ $# -ge 2 ] && [[ $2 =~ ^(x64|x86|arm64|all)$ ]] || usage
      arches=("$2")
      [ "$2" != all ] || arches=(x64 x86 arm64)
      shift 2
      ;;
    --user)
      [ $# -ge 2 ] && [ -n "$2" ] || usage
      user=$2
      shift 2
      ;;
    -h | --help) usage ;;
    -*) usage ;;
    *)
      [ -z "$image" ] || usage
      image=$1
      shift
      ;;
  esac
done

arm64=
[[ " ${arches[*]} " != *" arm64 "* ]] || arm64=yes
out=$build_root/export
mkdir -p "$out"
if [ -n "$arm64" ] && { [ ! -f "$tool_root/zig-0.11.0/lumivast.stamp" ] || [ ! -f "$arm64_root.stamp" ]; }; then
  echo "The ARM64 module runs under emulation, as its tests run it: its compiler (zig 0.11) and an arm64"
  echo "Debian root with Wine are installed first, once per machine, under $tool_root: about 7 minutes."
fi
# The user's image is read first: a fault in it ends the job before anything is built.
document=
if [ -n "$image" ]; then
  "$root/scripts/export-input.sh" "$image" "$out/input"
  document=$(basename -- "$image")
  image=$(cd -- "$(dirname -- "$image")" && pwd)/$document
  [ ! -f "$out/input/image.pam" ] || image=$out/input/image.pam
fi
modules="the ${arches[-1]} module"
if [ ${#arches[@]} -gt 1 ]; then
  others=${arches[*]:0:${#arches[@]}-1}
  modules="the ${others// /, } and ${arches[-1]} modules"
fi
echo "Setting up and building $modules (log: $out/build.log)"
if ! "$root/scripts/build.sh" --export "${arches[@]}" >"$out/build.log" 2>&1; then
  tail -n 30 "$out/build.log" >&2
  exit 1
fi
if [ -z "$image" ]; then
  image=$out/lumivast-sample.pam
  document=$(basename "$image")
  [ -f "$image" ] || "${py[@]}" "$root/tools/lumivast-host/scripts/sample_image.py" "$image"
fi

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -z "$user" ] || export USER=$user
if [ -n "$arm64" ]; then
  # Held from here to the end, which undoes the root's mounts unless another run still uses them.
  "$root/scripts/arm64-hold.sh" start
  trap '"$root/scripts/arm64-hold.sh" end >/dev/null' EXIT
fi

# The prefix of a module's Wine, made when needed: the machine's Wine serves both bitnesses from
# one, the arm64 root's Wine has one of its own.
use_prefix() {
  local maker=/usr/lib/wine/wine64
  WINEPREFIX=$out/wineprefix${user:+-user-$user}
  if [ "$1" = arm64 ]; then
    maker=$arm64_runner
    WINEPREFIX+=-arm64
  fi
  export WINEPREFIX
  if [ -n "$user" ]; then
    # Wine names the profile folder after USER when it makes the prefix, in the default locale.
    LC_ALL=C.UTF-8 "$root/scripts/wine-prefix.sh" "$WINEPREFIX" "$maker"
  else
    "$root/scripts/wine-prefix.sh" "$WINEPREFIX" "$maker"
  fi
  profile=$WINEPREFIX/drive_c/users/${user:-$(id -un)}
}

windows_path() {
  local path=${1//\//\\}
  echo "Z:$path"
}

# A path on drive Z: or on drive C: of the prefix, on the Linux side.
linux_path() {
  local path=${1//\\//}
  case $path in
    [Zz]:*) echo "${path:2}" ;;
    [Cc]:*) echo "$WINEPREFIX/drive_c${path:2}" ;;
    *) echo "$path" ;;
  esac
}

# The stand-in, installed where Lumivast would be, and the profile's Plugin.ini naming that folder.
install_application() {
  local version=$1 arch=$2 program_files=$3
  local product="Lumivast $version"
  local folder="$WINEPREFIX/drive_c/$program_files/$product"
  mkdir -p "$folder" "$profile/$product"
  cp "$build_root/$arch/bin/$product.exe" "$folder/"
  rm -f "$folder/launch-report.txt" "$folder/launch-preview.png"
  printf '[General]\r\nApplicationPath=C:\\%s\\%s\r\n' "${program_files//\//\\}" "$product" >"$profile/$product/Plugin.ini"
  echo "$folder"
}

report_value() {
  sed -n "s/^$1=//p" "$2" | tr -d '\r'
}

# Waits for the stand-in's report: the module starts the application and does not wait for it.
wait_for_report() {
  local report=$1
  for _ in $(seq 300); do
    [ -f "$report" ] && return 0
    sleep 0.2
  done
  return 1
}

status=0
for arch in "${arches[@]}"; do
  case $arch in
    x64) version=4 runner=/usr/lib/wine/wine64 program_files="Program Files" ;;
    x86) version=3 runner=/usr/lib/wine/wine program_files="Program Files (x86)" ;;
    arm64) version=4 runner=$arm64_runner program_files="Program Files" ;;
  esac
  module=Lumivast${version}_PH6_${arch}.8be
  echo
  echo "== $arch module $module -> Lumivast $version"
  use_prefix "$arch"
  app=$(install_application "$version" "$arch" "$program_files")
  # Each module gets a temporary folder of its own: the import folder is shared and emptied at
  # every export, and this way both exported files stay for you to look at.
  temp=$out/$arch/temp
  rm -rf "$out/$arch"
  mkdir -p "$temp"
  input=$image
  if [ "$arch" = arm64 ]; then
    # The root sees the checkout and the build folders only.
    input=$out/$arch/$(basename "$image")
    cp "$image" "$input"
  fi
  temp=$(windows_path "$temp")
  if [ -n "$user" ]; then
    temp="C:\\users\\$user\\Temp\\$arch"
    mkdir -p "$(linux_path "$temp")"
  fi
  host_log=$out/$arch/host-output.txt
  set +e
  "$runner" "$build_root/$arch/bin/lumivast-host.exe" --module "$(windows_path "$build_root/$arch/bin/$module")" \
    --document-name "$document" --temp "$temp" "$(windows_path "$input")" | tee "$host_log"
  host_status=${PIPESTATUS[0]}
  set -e
  # The host prints in the ANSI code page, which need not be the locale's own encoding.
  exported=$(LC_ALL=C sed -n 's/^Output: *\(.*\) ([0-9]* bytes)\r*$/\1/p' "$host_log")
  if [ -z "$exported" ]; then
    echo "Exported file:   none (host exit code $host_status)"
    status=1
    continue
  fi
  report=$app/launch-report.txt
  if [ "$host_status" -ne 0 ] || ! wait_for_report "$report"; then
    echo "Exported file:   $(linux_path "$exported")"
    echo "Stand-in report: none (host exit code $host_status)"
    status=1
    continue
  fi
  # The host prints the path the module used, which may be a short name; the application gives its long form.
  echo "Exported file:   $(linux_path "$(report_value image-path "$report")")"
  echo "Stand-in report: $report"
  for key in argument-count argument-0 argument-1 image-path image-closed image-complete image-bytes result; do
    echo "    $key=$(report_value "$key" "$report")"
  done
  preview=$(report_value preview "$report")
  if [ -n "$preview" ]; then
    preview=$WINEPREFIX/drive_c/${preview#C:\\}
    preview=${preview//\\//}
    echo "Preview (PNG):   $preview"
  fi
  [ "$(report_value result "$report")" = ok ] || status=1
done
exit $status
