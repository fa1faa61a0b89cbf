"""TIFF through libtiff's tiffcp, which undoes any compression and interleaves the planes, and
tifffile, which gives every sample as stored: extra channels, floats and all colour models."""
import os
import subprocess

import numpy as np
import tifffile

from input_image import Image, InputError, Probe

# Photometric interpretations and the host's colour models they open as.
MODELS = {
    tifffile.PHOTOMETRIC.MINISBLACK: ("GRAYSCALE", 1),
    tifffile.PHOTOMETRIC.MINISWHITE: ("GRAYSCALE", 1),
    tifffile.PHOTOMETRIC.RGB: ("RGB", 3),
    tifffile.PHOTOMETRIC.PALETTE: ("INDEXED", 1),
    tifffile.PHOTOMETRIC.SEPARATED: ("CMYK", 4),
    tifffile.PHOTOMETRIC.CIELAB: ("LAB", 3),
    tifffile.PHOTOMETRIC.ICCLAB: ("LAB", 3),
}
INTEGER_DEPTHS = {1: None, 8: 255, 16: 65535}


def open_tiff(path):
    try:
        return tifffile.TiffFile(path)
    except (tifffile.TiffFileError, ValueError, OSError) as error:
        raise InputError("not a readable TIFF file: %s" % error) from None


def main_pages(tiff):
    """The pages of the image itself, without reduced-resolution previews."""
    return [page for page in tiff.pages if not page.subfiletype & 1]


def kind_of(page):
    """The tuple type and maxval (None: floats) of the first page."""
    if page.photometric not in MODELS:
        raise InputError("its colour model (TIFF photometric %s) is not one that the host opens" % page.photometric.name)
    tuple_type, _ = MODELS[page.photometric]
    bits, sample_format = page.bitspersample, page.sampleformat
    if sample_format == tifffile.SAMPLEFORMAT.IEEEFP and bits in (16, 32):
        return tuple_type, None
    if sample_format == tifffile.SAMPLEFORMAT.UINT and bits in INTEGER_DEPTHS:
        if bits == 1:
            return ("INDEXED" if tuple_type == "INDEXED" else "BLACKANDWHITE"), 1
        return tuple_type, INTEGER_DEPTHS[bits]
    raise InputError("its samples (%d-bit %s) are not of a depth that the host opens: 8 or 16 bits, or 32-bit float"
                     % (bits, sample_format.name.lower()))


def probe(path):
    with open_tiff(path) as tiff:
        pages = main_pages(tiff)
        if not pages:
            raise InputError("the TIFF file holds no image")
        page = pages[0]
        _, maxval = kind_of(page)
        notes = ["a TIFF of %d pages: its first page is exported, the one Photoshop opens" % len(pages)] if len(pages) > 1 else []
        return Probe(page.imagewidth, page.imagelength, page.samplesperpixel, 4 if maxval is None else 2, notes)


def uncompressed_copy(path, folder):
    copy = os.path.join(folder, "uncompressed.tif")
    done = subprocess.run(["tiffcp", "-c", "none", "-p", "contig", path + ",0", copy], capture_output=True, text=True)
    if done.returncode != 0:
        lines = done.stderr.strip().splitlines() or ["tiffcp failed"]
        raise InputError("the TIFF file cannot be read: %s" % lines[-1])
    return copy


def read(path, folder):
    copy = uncompressed_copy(path, folder)
    try:
        with open_tiff(copy) as tiff:
            page = main_pages(tiff)[0]
            tuple_type, maxval = kind_of(page)
            samples = page.asarray()
            if page.photometric == tifffile.PHOTOMETRIC.MINISWHITE:
                samples = (maxval or 1) - samples
    finally:
        os.remove(copy)
    samples = samples.reshape(page.imagelength, page.imagewidth, page.samplesperpixel)
    if maxval is None:
        samples = samples.astype(np.float32)
    return Image(samples.astype(np.uint16) if maxval else samples, tuple_type, maxval)
