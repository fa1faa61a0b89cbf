"""PNG, JPEG and Photoshop documents through ImageMagick, which reads their samples at 8 and 16
bits exactly and a document's flattened image as its first frame; Pillow tells an animated PNG
and gives the colour indices of an indexed image."""
import os
import subprocess

import numpy as np
from PIL import Image as PillowImage

from input_image import Image, InputError, Probe

FIELDS = "%m|%w|%h|%z|%[colorspace]|%A|%r"
PNG_FIELDS = "|%[png:IHDR.color-type-orig]|%[png:IHDR.bit-depth-orig]"
# ImageMagick's colour spaces and the host's colour models, with the raw stream that carries them.
MODELS = {"sRGB": ("RGB", 3, "rgba"), "RGB": ("RGB", 3, "rgba"), "Gray": ("GRAYSCALE", 1, "rgba"),
          "LinearGray": ("GRAYSCALE", 1, "rgba"), "CMYK": ("CMYK", 4, "cmyka"), "Lab": ("LAB", 3, "rgba")}
# ImageMagick matches its format names by the letter case of the user's locale: in a Turkish one,
# where I and i are no pair, it knows neither TIFF nor INFO and prints nothing.
MAGICK_ENV = dict(os.environ, LC_ALL="C.UTF-8")


def magick(arguments, what, strict=True):
    """ImageMagick's output; with strict, a warning (a truncated file's) fails it too."""
    done = subprocess.run(["/usr/bin/convert", *(["-regard-warnings"] if strict else []), *arguments],
                          capture_output=True, env=MAGICK_ENV)
    if done.returncode != 0:
        lines = done.stderr.decode(errors="replace").strip().splitlines() or ["ImageMagick failed"]
        # Its words without the name it was given, which is our link, not the user's file.
        reason = lines[0].split(": ", 1)[-1].split(" `", 1)[0]
        raise InputError("%s: %s" % (what, reason))
    return done.stdout


class Kind:
    def __init__(self, path):
        # "file[0]": the first frame, which for a Photoshop document is its flattened image.
        self.frame = "%s[0]" % path
        ping = [self.frame, "-ping", "-format"]
        fields = magick(ping + [FIELDS, "info:"], "not a readable image, or a truncated or damaged one", strict=False).decode().split("|")
        png = magick(ping + [PNG_FIELDS, "info:"], "not a readable image").decode() if fields[0] == "PNG" else "||"
        (self.format, width, height, depth, colorspace, alpha, image_class) = fields
        _, png_type, png_bits = png.split("|")
        self.width, self.height, self.depth = int(width), int(height), int(depth)
        self.alpha = alpha.lower() in ("true", "blend")
        self.bitmap = (png_bits.strip() == "1" and png_type == "0") or (self.format == "PSD" and self.depth == 1)
        self.indexed = png_type == "3" or (self.format == "PSD" and image_class.startswith("PseudoClass") and
                                           colorspace == "sRGB" and not self.bitmap)
        if colorspace not in MODELS:
            raise InputError("its colour space %s is not one that the host opens" % colorspace)
        self.tuple_type, self.planes, self.stream = MODELS[colorspace]
        if self.indexed or self.bitmap:
            self.tuple_type, self.planes = ("INDEXED" if self.indexed else "BLACKANDWHITE"), 1
        self.planes += self.alpha


def animation_note(path, kind):
    if kind.format != "PNG":
        return []
    with PillowImage.open(path) as image:
        frames = getattr(image, "n_frames", 1)
    return ["an animated PNG of %d frames: its first frame is exported" % frames] if frames > 1 else []


def probe(path):
    kind = Kind(path)
    if kind.format not in ("PNG", "JPEG", "PSD"):
        raise InputError("a %s image; export.sh takes TIFF, PNG, JPEG, Photoshop documents and Netpbm files"
                         % kind.format)
    return Probe(kind.width, kind.height, kind.planes, 1 if kind.depth <= 8 else 2, animation_note(path, kind))


def indices(path):
    with PillowImage.open(path) as image:
        return np.asarray(image.convert("P") if image.mode != "P" else image)[..., None].astype(np.uint16)


def read(path, _folder):
    kind = Kind(path)
    if kind.indexed:
        return Image(indices(path), kind.tuple_type, 255)
    # Relabelled, not converted: the raw stream gets the samples of the file's own colour model.
    raw = magick([kind.frame, "-set", "colorspace", "sRGB" if kind.stream == "rgba" else "CMYK", "-depth", "16",
                  "-endian", "MSB", kind.stream + ":-"], "it cannot be read, it may be truncated or damaged")
    channels = 4 if kind.stream == "rgba" else 5
    samples = np.frombuffer(raw, ">u2").reshape(kind.height, kind.width, channels)
    base = kind.planes - kind.alpha
    picked = samples[..., :base]
    if kind.alpha:
        picked = np.concatenate([picked, samples[..., channels - 1:]], axis=2)
    if kind.bitmap:
        return Image(picked // 65535, kind.tuple_type, 1)
    if kind.depth <= 8:
        return Image(picked // 257, kind.tuple_type, 255)
    return Image(picked, kind.tuple_type, 65535)
