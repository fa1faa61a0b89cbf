"""TIFF through libtiff's tiffcp, which undoes any compression and turns JPEG's YCbCr into RGB (its
tiff2rgba turns other YCbCr), and tifffile, which gives every sample as stored, planar or
interleaved: extra channels, floats and all colour models."""
import logging
import os
import subprocess
import zlib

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
# The Orientation tag's turns and mirrors (rows x columns x samples), which Photoshop applies on opening.
UPRIGHT = {
    2: lambda s: s[:, ::-1], 3: lambda s: s[::-1, ::-1], 4: lambda s: s[::-1],
    5: lambda s: s.swapaxes(0, 1), 6: lambda s: s.swapaxes(0, 1)[:, ::-1],
    7: lambda s: s.swapaxes(0, 1)[::-1, ::-1], 8: lambda s: s.swapaxes(0, 1)[::-1],
}
ORIENTATION_TAG = 274
UNREADABLE = "it cannot be read as a TIFF image: it may be truncated or damaged"

# tifffile reports tags it finds odd, which is no fault of the image.
logging.getLogger("tifffile").setLevel(logging.CRITICAL)


def open_tiff(path):
    try:
        return tifffile.TiffFile(path)
    except (tifffile.TiffFileError, ValueError, OSError):
        raise InputError(UNREADABLE) from None


def main_pages(tiff):
    """The pages of the image itself, without reduced-resolution previews."""
    return [page for page in tiff.pages if not page.subfiletype & 1]


def photometric_of(page):
    """The colour model of the uncompressed copy: YCbCr comes out as RGB."""
    return tifffile.PHOTOMETRIC.RGB if page.photometric == tifffile.PHOTOMETRIC.YCBCR else page.photometric


def through_rgba(page):
    """YCbCr that is not JPEG's (uncompressed, old-style JPEG, subsampled): tiffcp copies it as it
    is, libtiff's RGBA reader (tiff2rgba) turns it into RGB."""
    return page.photometric == tifffile.PHOTOMETRIC.YCBCR and page.compression != tifffile.COMPRESSION.JPEG


def kind_of(page):
    """The tuple type and maxval (None: floats) of the first page."""
    photometric = photometric_of(page)
    if photometric not in MODELS:
        name = getattr(photometric, "name", str(photometric))
        raise InputError("its colours are stored as %s, which export.sh does not read: save it as RGB, gray, "
                         "CMYK or Lab" % name)
    tuple_type, _ = MODELS[photometric]
    bits, sample_format = page.bitspersample, page.sampleformat
    if sample_format == tifffile.SAMPLEFORMAT.IEEEFP and bits in (16, 32):
        return tuple_type, None
    if sample_format == tifffile.SAMPLEFORMAT.UINT and bits in INTEGER_DEPTHS:
        if bits == 1:
            return ("INDEXED" if tuple_type == "INDEXED" else "BLACKANDWHITE"), 1
        return tuple_type, INTEGER_DEPTHS[bits]
    kind = {tifffile.SAMPLEFORMAT.UINT: "whole numbers", tifffile.SAMPLEFORMAT.INT: "signed whole numbers",
            tifffile.SAMPLEFORMAT.IEEEFP: "floating-point numbers"}.get(sample_format, "numbers of an unusual kind")
    raise InputError("its samples are %d-bit %s, a depth that export.sh does not read: save it with 8 or 16 bits "
                     "or 32-bit floating point a sample" % (bits, kind))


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
    """The first page uncompressed, or None where tiffcp cannot copy its layout (planar tiles
    larger than the image): tifffile then reads the file as it is, in the compressions it decodes."""
    copy = os.path.join(folder, "uncompressed.tif")
    with open_tiff(path) as tiff:
        rgba = through_rgba(main_pages(tiff)[0])
    # tiff2rgba's -M 0: no limit of its own on the memory of a large image.
    command = ["tiff2rgba", "-c", "none", "-n", "-M", "0", path] if rgba else ["tiffcp", "-c", "none", path + ",0"]
    done = subprocess.run(command + [copy], capture_output=True)
    if done.returncode == 0:
        return copy
    if os.path.exists(copy):
        os.remove(copy)
    if rgba:  # tifffile gives YCbCr as stored, not as colours
        raise InputError(UNREADABLE)
    return None


def read(path, folder):
    copy = uncompressed_copy(path, folder)
    try:
        with open_tiff(copy or path) as tiff:
            page = main_pages(tiff)[0]
            tuple_type, maxval = kind_of(page)
            samples = page.asarray()
            if page.planarconfig == tifffile.PLANARCONFIG.SEPARATE and page.samplesperpixel > 1:
                samples = np.moveaxis(samples, -3, -1)
            if page.photometric == tifffile.PHOTOMETRIC.MINISWHITE:
                samples = (maxval or 1) - samples
            orientation = page.tags.get(ORIENTATION_TAG)
            upright = UPRIGHT.get(orientation.value if orientation else 1, lambda s: s)
    except (tifffile.TiffFileError, ValueError, zlib.error):  # zlib's: Deflate data cut short
        raise InputError(UNREADABLE) from None
    finally:
        if copy:
            os.remove(copy)
    samples = np.ascontiguousarray(upright(samples.reshape(page.imagelength, page.imagewidth, page.samplesperpixel)))
    if maxval is None:
        samples = samples.astype(np.float32)
    return Image(samples.astype(np.uint16) if maxval else samples, tuple_type, maxval)
