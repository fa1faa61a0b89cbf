#!/usr/bin/python3
"""The main job's TIFF, PNG, JPEG and Photoshop files reach the module as the host hands them over.

Each file is made here by a library other than the reader's where one writes it (tifffile, Pillow,
ImageMagick, psd-tools' record classes), read by host_input.py as export.sh reads it, and exported
through this build's host program and module; the exported file's samples must equal the source's
by the conversion rules. For a lossy file (JPEG) the source is a second decoder's reading of it:
Pillow's, turned by the EXIF orientation with its own exif_transpose.
The kinds that the module refuses must reach it as that kind and get its refusal, and bad files
one line, exit code 2 and no host input.
"""
import glob
import os
import shutil
import subprocess
import sys

import numpy as np
import tifffile
from PIL import Image, ImageOps

import psd_files
from magick_input import MAGICK_ENV
from netpbm_files import read_export
from reader_check import colour_of, export_image, sixteen_bit_export
from wine_host import check_arguments, host_command, require_prefix, run_host, selector_meanings, selector_results

HERE = os.path.dirname(os.path.abspath(__file__))
# Real files of public test sets that Debian's packages ship (scripts/setup.sh installs them):
# PngSuite in Go's sources, libtiff-written TIFFs of golang.org/x/image with the same picture as a
# PNG beside them, and JPEGs of every EXIF orientation of the imaging library.
PNGSUITE = "/usr/share/go-*/src/image/png/testdata/pngsuite"
X_IMAGE = "/usr/share/gocode/src/golang.org/x/image/testdata"
IMAGING = "/usr/share/gocode/src/github.com/disintegration/imaging/testdata"
RNG = np.random.default_rng(41)
HEIGHT, WIDTH = 5, 9


def ints(channels, top):
    return RNG.integers(0, top + 1, (HEIGHT, WIDTH, channels)).astype(np.uint16 if top > 255 else np.uint8)


def magick(samples, stream, path, *options):
    """An image that ImageMagick writes from raw samples (16 bits, most significant byte first)."""
    subprocess.run(["/usr/bin/convert", "-size", "%dx%d" % (WIDTH, HEIGHT), "-depth", "16", "-endian", "MSB",
                    stream + ":-", *options, path], input=samples.astype(">u2").tobytes(), check=True, env=MAGICK_ENV)


def tiff(path, samples, **options):
    tifffile.imwrite(path, samples, **options)


def lzw(path, samples, **options):
    tiff(path + ".plain.tif", samples, **options)
    subprocess.run(["tiffcp", "-c", "lzw", path + ".plain.tif", path], check=True)


def pillow(path, samples, mode, **options):
    Image.fromarray(samples.squeeze(), mode).save(path, **options)


def planar(path, samples, compression, **options):
    """Photoshop's "Per Channel" pixel order, compressed by tiffcp."""
    tiff(path + ".plain.tif", np.moveaxis(samples, 2, 0), planarconfig="separate", **options)
    subprocess.run(["tiffcp", "-c", compression, "-r", "16", path + ".plain.tif", path], check=True)


def planar_tiles(path, samples):
    """Per Channel in tiles larger than the whole image, Deflate-compressed, as tiffcp cannot copy it."""
    tiff(path, np.moveaxis(samples, 2, 0), planarconfig="separate", tile=(16, 16), compression="zlib",
         photometric="rgb", extrasamples=["unassalpha"])


def pillow_reading(path):
    """A second decoder's samples of a lossy file, upright as its EXIF orientation says."""
    with Image.open(path) as image:
        return np.asarray(ImageOps.exif_transpose(image).convert("RGB"))


def magick_upright(path):
    """ImageMagick's reading of a 16-bit RGBA file, turned by its Orientation tag."""
    raw = subprocess.run(["/usr/bin/convert", path, "-auto-orient", "-depth", "16", "-endian", "MSB", "rgba:-"],
                         capture_output=True, check=True, env=MAGICK_ENV).stdout
    size = subprocess.run(["/usr/bin/convert", path, "-auto-orient", "-format", "%h %w", "info:"],
                          capture_output=True, check=True, text=True, env=MAGICK_ENV).stdout.split()
    return np.frombuffer(raw, ">u2").reshape(int(size[0]), int(size[1]), 4).astype(np.uint16)


def packaged(pattern, name):
    found = sorted(glob.glob(os.path.join(pattern, name)))
    if not found:
        sys.exit("%s is not installed: run scripts/setup.sh" % os.path.join(pattern, name))
    return found[-1]


def copied(pattern, name):
    source = packaged(pattern, name)
    return lambda path: shutil.copy(source, path)


def pngtopam_reading(path):
    """A second decoder's samples of a PNG: libpng's through netpbm's pngtopam, alpha kept."""
    data = subprocess.run(["pngtopam", "-alphapam", path], capture_output=True, check=True).stdout
    header, raster = data.split(b"ENDHDR\n", 1)
    fields = dict(line.split(b" ", 1) for line in header.splitlines()[1:])
    shape = int(fields[b"HEIGHT"]), int(fields[b"WIDTH"]), int(fields[b"DEPTH"])
    wide = int(fields[b"MAXVAL"]) > 255
    return np.frombuffer(raster, ">u2" if wide else "u1").reshape(shape).astype(np.uint16 if wide else np.uint8)


def same_picture_png(scale):
    """The picture of x/image's TIFFs, read by Pillow from the PNG shipped beside them."""
    with Image.open(packaged(X_IMAGE, "video-001.png")) as image:
        samples = np.asarray(image.convert("RGB"))
    return lambda path: samples.astype(np.uint16) * 257 if scale else samples


def real_cases():
    """Files nobody here made: (file name, maker, source, header), as exported_cases gives them."""
    rgb8, rgb16 = "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n", "DEPTH 3\nMAXVAL 65535\nTUPLTYPE RGB\n"
    cases = [(name, copied(PNGSUITE, name), pngtopam_reading, header) for name, header in [
        ("basn0g16.png", "DEPTH 1\nMAXVAL 65535\nTUPLTYPE GRAYSCALE\n"), ("basn2c16.png", rgb16),
        ("basn6a16.png", "DEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("basn4a08.png", "DEPTH 2\nMAXVAL 255\nTUPLTYPE GRAYSCALE\n")]]
    cases += [(name, copied(X_IMAGE, name), same_picture_png(name.endswith("16bit.tiff")), header)
              for name, header in [("video-001-tile-64x64.tiff", rgb8), ("video-001-strip-64.tiff", rgb8),
                                   ("video-001-16bit.tiff", rgb16)]]
    # One upright portrait of 50 x 70, stored on its side (70 x 50) for orientations 5 to 8.
    cases += [("orientation_%d.jpg" % n, copied(IMAGING, "orientation_%d.jpg" % n), pillow_reading,
               "WIDTH 50\nHEIGHT 70\n") for n in range(2, 9)]
    return cases


def real_refused_cases():
    return [("basn3p08.png", copied(PNGSUITE, "basn3p08.png"), "Indexed Color, 8 bits per channel"),
            ("video-001-paletted.tiff", copied(X_IMAGE, "video-001-paletted.tiff"), "Indexed Color, 8 bits per channel"),
            ("bw-gopher_ccittGroup4.tiff", copied(X_IMAGE, "bw-gopher_ccittGroup4.tiff"), "Bitmap, 1 bit per channel")]


def turned_jpeg(path, samples, orientation):
    exif = Image.Exif()
    exif[0x0112] = orientation
    Image.fromarray(samples).save(path, quality=90, exif=exif)


def stray_bytes(path, samples):
    """A JPEG with bytes between two markers, which decoders warn about and read."""
    pillow(path + ".whole.jpg", samples, "RGB", quality=90)
    data = open(path + ".whole.jpg", "rb").read()
    scan = data.index(b"\xff\xda")
    open(path, "wb").write(data[:scan] + b"\0\1\2" + data[scan:])


def cut(path, maker, keep=0.5):
    maker(path + ".whole")
    data = open(path + ".whole", "rb").read()
    open(path, "wb").write(data[:int(len(data) * keep)])


def animated(path, samples, still=False):
    """Two frames; with still, a still image of its own before them, which is no frame."""
    frames = [Image.fromarray(samples), Image.fromarray(255 - samples), Image.fromarray(samples // 2)]
    frames[0].save(path, save_all=True, append_images=frames[1:2 + still], default_image=still)


def exported(samples):
    """What the module writes for these source samples (or for what a second decoder reads)."""
    if samples.dtype == np.float32:
        return colour_of(samples)
    wide = colour_of(samples.astype(np.int64))
    return wide * 257 if samples.dtype == np.uint8 else sixteen_bit_export(wide)


def exported_cases():
    """(file name, maker, source samples, the host input's header: the host's planes and depth)."""
    gray8, rgba16, rgb8, gray16 = ints(1, 255), ints(4, 65535), ints(3, 255), ints(1, 65535)
    floats = RNG.normal(0.5, 1.0, (HEIGHT, WIDTH, 5)).astype(np.float32)
    hdr = RNG.uniform(0, 40, (HEIGHT, WIDTH, 3)).astype(np.float32)  # an HDR merge, far above 1.0
    # Smooth, so that JPEG keeps it; 16 rows for a JPEG-compressed TIFF's strips.
    photo = np.clip(np.linspace(0, 255, 16 * WIDTH * 3).reshape(16, WIDTH, 3), 0, 255).astype(np.uint8)
    pages = np.stack([rgb8, 255 - rgb8])
    # Uncompressed YCbCr without colour difference: its RGB is the luma, exactly.
    luma_only = np.concatenate([gray8, np.full((HEIGHT, WIDTH, 2), 128, np.uint8)], axis=2)
    # Colours in steps of 5 and transparencies of 0, 20 and 100 %: blended with white, exactly.
    veiled = np.concatenate([ints(3, 51) * 5, RNG.choice([0, 51, 255], (HEIGHT, WIDTH, 1))], axis=2).astype(np.uint8)
    return [
        ("gray8.tif", lambda p: tiff(p, gray8[..., 0]), gray8, "DEPTH 1\nMAXVAL 255\nTUPLTYPE GRAYSCALE"),
        ("rgba16 lzw.tif", lambda p: lzw(p, rgba16, photometric="rgb", extrasamples=["unassalpha"]), rgba16,
         "DEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("rgbf extra.tiff", lambda p: tiff(p, floats, photometric="rgb", extrasamples=["unassalpha", "unspecified"]),
         floats, "DEPTH 5\nSAMPLEFORMAT FLOAT\nTUPLTYPE RGB\n"),
        ("grayf.tif", lambda p: tiff(p, floats[..., :1], photometric="minisblack"), floats[..., :1],
         "DEPTH 1\nSAMPLEFORMAT FLOAT\nTUPLTYPE GRAYSCALE\n"),
        ("pages.tif", lambda p: tiff(p, pages, photometric="rgb"), rgb8, "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("gray16.png", lambda p: magick(gray16, "gray", p), gray16, "DEPTH 1\nMAXVAL 65535\nTUPLTYPE GRAYSCALE\n"),
        ("rgba16.png", lambda p: magick(rgba16, "rgba", p), rgba16, "DEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("rgb8.png", lambda p: pillow(p, rgb8, "RGB"), rgb8, "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("animated.png", lambda p: animated(p, rgb8), rgb8, "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("animated still.png", lambda p: animated(p, rgb8, still=True), rgb8, "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("rgb16.psd", lambda p: magick(rgba16[..., :3], "rgb", p), rgba16[..., :3], "DEPTH 3\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("-gray8 [1].psd", lambda p: magick(gray8.astype(np.uint16) * 257, "gray", "PSD:" + p, "-depth", "8"), gray8,
         "DEPTH 1\nMAXVAL 255\nTUPLTYPE GRAYSCALE\n"),
        ("hdr.psd", lambda p: psd_files.flattened(p, hdr, psd_files.RGB), hdr,
         "DEPTH 3\nSAMPLEFORMAT FLOAT\nTUPLTYPE RGB\n"),
        ("rgba16.psb", lambda p: psd_files.flattened(p, rgba16, psd_files.RGB, version=2), rgba16,
         "DEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("layers only.psd", lambda p: psd_files.layered(p, rgb8, with_composite=False), rgb8,
         "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("transparent.psd", lambda p: psd_files.layered(p, veiled), np.where(veiled[..., 3:] > 0, veiled, 255),
         "DEPTH 4\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("per channel.tif", lambda p: planar(p, rgba16, "lzw", photometric="rgb", extrasamples=["unassalpha"]),
         rgba16, "DEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("per channel f.tif", lambda p: planar(p, floats[..., :3], "zip", photometric="rgb"), floats[..., :3],
         "DEPTH 3\nSAMPLEFORMAT FLOAT\nTUPLTYPE RGB\n"),
        ("per channel tiles.tif", lambda p: planar_tiles(p, rgba16), rgba16, "DEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB\n"),
        ("ycbcr jpeg.tif", lambda p: tiff_jpeg(p, photo), pillow_reading, "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("ycbcr.tif", lambda p: tiff(p, luma_only, photometric="ycbcr"), np.repeat(luma_only[..., :1], 3, axis=2),
         "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
        ("turned.tif", lambda p: tiff(p, rgba16, photometric="rgb", extrasamples=["unassalpha"],
                                      extratags=[(274, 3, 1, 8, True)]), magick_upright,
         "WIDTH %d\nHEIGHT %d\n" % (HEIGHT, WIDTH)),
        ("portrait.jpg", lambda p: turned_jpeg(p, photo, 6), pillow_reading, "WIDTH %d\nHEIGHT %d\n" % photo.shape[:2]),
        ("stray bytes.jpg", lambda p: stray_bytes(p, photo), pillow_reading, "DEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n"),
    ]


def tiff_jpeg(path, samples):
    """JPEG compression in a TIFF, which stores it as YCbCr."""
    tiff(path + ".plain.tif", samples, photometric="rgb")
    subprocess.run(["tiffcp", "-c", "jpeg", "-r", "16", path + ".plain.tif", path], check=True)


def refused_cases():
    """(file name, maker, what the module's refusal names)."""
    cmyk, rgb8 = ints(4, 255), ints(3, 255)
    gray8, two16 = ints(1, 255), ints(2, 65535)
    return [
        ("cmyk.tif", lambda p: tiff(p, cmyk, photometric="separated"), "CMYK, 8 bits per channel"),
        ("lab.tif", lambda p: magick(rgb8.astype(np.uint16) * 257, "rgb", p, "-colorspace", "Lab"),
         "Lab, 16 bits per channel"),
        ("indexed.png", lambda p: pillow(p, rgb8, "RGB", bits=4) or Image.open(p).quantize(8).save(p),
         "Indexed Color, 8 bits per channel"),
        ("bitmap.tif", lambda p: pillow(p, rgb8[..., 0] > 127, "1"), "Bitmap, 1 bit per channel"),
        ("cmyk.jpg", lambda p: pillow(p, cmyk, "CMYK", quality=95), "CMYK, 8 bits per channel"),
        ("duotone.psd", lambda p: psd_files.flattened(p, gray8, psd_files.DUOTONE, b"\0" * 16), "Duotone, 8 bits"),
        ("multi.psd", lambda p: psd_files.flattened(p, two16, psd_files.MULTICHANNEL), "Multichannel, 16 bits"),
        ("lab.psd", lambda p: psd_files.flattened(p, rgb8, psd_files.LAB), "Lab, 8 bits per channel"),
        ("indexed.psd", lambda p: psd_files.flattened(p, gray8, psd_files.INDEXED, bytes(range(256)) * 3),
         "Indexed Color, 8 bits per channel"),
    ]


def bad_cases(work):
    """(file name, maker, the start of the line after the file's name)."""
    def truncated(path):
        pillow(path + ".whole.png", ints(3, 255), "RGB")
        data = open(path + ".whole.png", "rb").read()
        open(path, "wb").write(data[:len(data) // 2])

    return [
        ("missing.png", lambda p: None, "no such file"),
        ("notes.tif", lambda p: open(p, "w").write("not an image\n"), "not a readable image"),
        ("truncated.png", truncated, "not a readable image, or a truncated or damaged one"),
        ("huge.tif", lambda p: tifffile.imwrite(p, shape=(300000, 300000, 3), dtype=np.uint16, photometric="rgb"),
         "300000 x 300000 pixels of 3 planes need about 1080.0 GB of memory to read"),
        ("image.gif", lambda p: pillow(p, ints(3, 255), "RGB"), "a GIF image; export.sh takes"),
        ("four bits.tif", lambda p: magick(ints(3, 65535), "rgb", p, "-depth", "4"),
         "its samples are 4-bit whole numbers, a depth that export.sh does not read"),
        ("blended.psd", lambda p: psd_files.layered(p, ints(3, 255), False, psd_files.BlendMode.SCREEN),
         "the document holds no flattened image, and its layers cannot be merged here"),
        ("cut.psd", lambda p: cut(p, lambda w: psd_files.flattened(w, ints(3, 255), psd_files.RGB)),
         "it cannot be read as a Photoshop document"),
        ("cut tiles.tif", lambda p: cut(p, lambda w: planar_tiles(w, ints(4, 65535))),
         "it cannot be read as a TIFF image: it may be truncated or damaged"),
        ("cut.jpg", lambda p: cut(p, lambda w: pillow(w, RNG.integers(0, 256, (64, 64, 3), np.uint8), "RGB", format="JPEG")),
         "it cannot be read, it may be truncated or damaged"),
    ]


def read_input(path, folder):
    return subprocess.run(["/usr/bin/python3", "-B", os.path.join(HERE, "host_input.py"), path, folder],
                          capture_output=True, text=True)


def check_exported(args, folder, name, source, header):
    path = os.path.join(folder, name)
    done = read_input(path, os.path.join(folder, "input"))
    if done.returncode != 0:
        return ["reader: " + done.stderr]
    host_input = os.path.join(folder, "input", "image.pam")
    faults = [] if header.encode() in open(host_input, "rb").read(200) else ["the host input lacks %r" % header]
    notes = {"pages": "of 2 pages: its first page", "animated.": "of 2 frames: its first frame",
             "animated still": "of 2 frames: its still image"}
    for start, note in notes.items():
        if name.startswith(start) and note not in done.stdout:
            faults.append("no note %r: %r" % (note, done.stdout))
    if name.startswith("layers") and "Maximize Compatibility" not in done.stdout:
        faults.append("no note of the merged layers: %r" % done.stdout)
    export, _ = export_image(host_input, args, os.path.join(folder, "temp"))
    _, samples = read_export(export)
    expected = exported(source(path) if callable(source) else source)
    if samples.shape != expected.shape:
        return faults + ["exported %s samples, expected %s" % (samples.shape, expected.shape)]
    same = samples.view(np.uint32) == expected.view(np.uint32) if samples.dtype.kind == "f" else samples == expected
    if not same.all():
        faults.append("exported samples differ at %s" % (np.argwhere(~same)[0],))
    return faults


def check_refused(args, folder, name, kind):
    path = os.path.join(folder, name)
    done = read_input(path, os.path.join(folder, "input"))
    if done.returncode != 0:
        return ["reader: " + done.stderr]
    host = run_host(host_command(args.runner, args.bin, args.module, os.path.join(folder, "input", "image.pam")))
    prepare = selector_results(host.stdout).get("Prepare")
    meaning = selector_meanings(host.stdout).get("Prepare", "")
    if prepare == 0 or "cannot export this image: it is " + kind not in meaning or "Start:" in host.stdout:
        return ["the module did not refuse it as %s:\n%s" % (kind, host.stdout)]
    return []


def check_bad(folder, name, line):
    path = os.path.join(folder, name)
    done = read_input(path, os.path.join(folder, "input"))
    expected = "export.sh: %s: %s" % (path, line)
    if done.returncode != 2 or not done.stderr.startswith(expected) or done.stderr.count("\n") != 1:
        return ["exit %d, %r; expected exit 2 and %r" % (done.returncode, done.stderr, expected)]
    if os.path.exists(os.path.join(folder, "input", "image.pam")):
        return ["a host input was written"]
    return []


def main():
    args = check_arguments(__doc__.splitlines()[0], "a folder for the files; emptied first").parse_args()
    require_prefix()
    shutil.rmtree(args.work, ignore_errors=True)
    runs = [(name, make, lambda f, n, s=source, d=d: check_exported(args, f, n, s, d))
            for name, make, source, d in exported_cases() + real_cases()]
    runs += [(name, make, lambda f, n, k=kind: check_refused(args, f, n, k))
             for name, make, kind in refused_cases() + real_refused_cases()]
    runs += [(name, make, lambda f, n, l=line: check_bad(f, n, l)) for name, make, line in bad_cases(args.work)]
    failed = 0
    for number, (name, make, check) in enumerate(runs):
        folder = os.path.join(args.work, "%02d" % number)
        os.makedirs(folder)
        make(os.path.join(folder, name))
        faults = check(folder, name)
        failed += bool(faults)
        print("%-26s %s" % (name, "FAIL" if faults else "ok"))
        for fault in faults:
            print("    " + fault)
    print("%d passed, %d failed" % (len(runs) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
