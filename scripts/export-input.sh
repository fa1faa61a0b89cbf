#!/usr/bin/env bash
# The main job's image as the host program reads it: a Netpbm or PFM file as it is; a TIFF, PNG,
# JPEG or Photoshop document read into the host's PAM in FOLDER, after setting up its readers.
#   scripts/export-input.sh IMAGE FOLDER   FOLDER/image.pam, when the image needs reading
# Exits with 2, having said why, for an image that cannot be exported.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
image=$1 folder=$2
rm -rf -- "$folder"
[ -f "$image" ] || { echo "export.sh: no such image: $image" >&2; exit 2; }
# The host program reads Netpbm and PFM files itself, and says what is wrong with one.
magic=$(head -c 2 -- "$image" | LC_ALL=C tr -c 'P1-7Ff' '.')
case $magic in
  P[1-7] | P[Ff]) exit 0 ;;
esac
"$root/scripts/setup.sh" --images
/usr/bin/python3 -B "$root/tools/lumivast-host/scripts/host_input.py" "$image" "$folder"
