#!/usr/bin/python3
"""Reads a TIFF, PNG, JPEG or Photoshop document and writes it as the host program's input: a PAM
of the host's mode, depth and planes, as Photoshop would hand the image over.

    host_input.py IMAGE FOLDER   writes FOLDER/image.pam; says on standard output what it
                                 left out (pages, frames), on standard error why it refused
Exit code 0, or 2 for a file that cannot be exported.
"""
import os
import sys

import magick_input
import psd_input
import tiff_input
from input_image import InputError
from netpbm_files import write_host_pam


def available_memory():
    with open("/proc/meminfo") as info:
        fields = dict(line.split(":", 1) for line in info)
    return int(fields["MemAvailable"].split()[0]) * 1024


def gigabytes(count):
    return "%.1f GB" % (count / 1e9)


def check_memory(probe):
    # The reader holds the samples and their copy for the file, as the host program holds the
    # file and the image it reads from it.
    needed, available = 2 * probe.raster_bytes, available_memory()
    if needed > available:
        raise InputError("%d x %d pixels of %d planes need about %s of memory to read, and %s is available"
                         % (probe.width, probe.height, probe.planes, gigabytes(needed), gigabytes(available)))


def reader_of(path):
    if not os.path.isfile(path):
        raise InputError("no such file")
    if os.path.getsize(path) == 0:
        raise InputError("the file is empty")
    with open(path, "rb") as f:
        if f.read(4) == b"8BPS":  # Photoshop's signature, of PSD and PSB alike
            return psd_input
    return tiff_input if tiff_like(path) else magick_input


def tiff_like(path):
    try:
        tiff_input.open_tiff(path).close()
        return True
    except InputError:
        return False


def safe_name(path, folder):
    """The image under a name of ours: tiffcp reads a comma in a name as a page list, ImageMagick
    brackets as frames and * or ? as patterns, and either takes a leading '-' for an option."""
    extension = os.path.splitext(path)[1]
    link = os.path.join(os.path.abspath(folder), "source" + (extension if extension[1:].isalnum() else ""))
    if os.path.lexists(link):  # of an earlier run into the same folder
        os.remove(link)
    os.symlink(os.path.abspath(path), link)
    return link


def convert(path, folder):
    reader = reader_of(path)
    path = safe_name(path, folder)
    try:
        probe = reader.probe(path)
        check_memory(probe)
        image = reader.read(path, folder)
    except MemoryError:
        raise InputError("there is not enough memory to read it") from None
    except InputError:
        raise
    except Exception:  # a reader's own failure on a file it does not expect
        raise InputError("it cannot be read, it may be truncated or damaged") from None
    target = os.path.join(folder, "image.pam")
    try:
        write_host_pam(target, image.samples, image.tuple_type, image.maxval)
    except OSError as error:
        if os.path.exists(target):
            os.remove(target)
        raise InputError("the host's copy of it cannot be written: %s" % error.strerror) from None
    return target, probe.notes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    path, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    try:
        target, notes = convert(path, folder)
    except InputError as error:
        print("export.sh: %s: %s" % (path, error), file=sys.stderr)
        return 2
    for note in notes:
        print("Note:     %s" % note)
    return 0


if __name__ == "__main__":
    sys.exit(main())
