"""PNG and JPEG through ImageMagick, which reads their samples at 8 and 16 bits exactly and turns a
JPEG as its EXIF orientation says; Pillow tells an animated PNG, a truncated JPEG and gives the
colour indices of an indexed image."""
import os
import subprocess

import numpy as np
from PIL import Image as PillowImage

from input_image import Image, InputError, Probe

# Panoramas are larger than Pillow's guard against decompression bombs allows; the memory the image
# needs is checked before it is read.
PillowImage.MAX_IMAGE_PIXELS = None

FIELDS = "%m|%w|%h|%z|%[colorspace]|%A|%[orientation]"
# EXIF orientations that turn the picture a quarter: its width and height swap.
QUARTER_TURNS = ("LeftTop", "RightTop", "RightBottom", "LeftBottom")
DAMAGED = "it cannot be read, it may be truncated or damaged"
PNG_FIELDS = "|%[png:IHDR.color-type-orig]|%[png:IHDR.bit-depth-orig]"
# ImageMagick's colour spaces and the host's colour models, with the raw stream that carries them.
MODELS = {"sRGB": ("RGB", 3, "rgba"), "RGB": ("RGB", 3, "rgba"), "Gray": ("GRAYSCALE", 1, "rgba"),
          "LinearGray": ("GRAYSCALE", 1, "rgba"), "CMYK": ("CMYK", 4, "cmyka"), "Lab": ("LAB", 3, "rgba")}
# ImageMagick matches its format names by the letter case of the user's locale: in a Turkish one,
# where I and i are no pair, it knows neither TIFF nor INFO and prints nothing.
MAGICK_ENV = dict(os.environ, LC_ALL="C.UTF-8")


def magick(arguments, what):
    """ImageMagick's output. Its warnings (odd metadata, stray bytes) are no damage: every viewer
    opens such files, and so does Photoshop."""
    done = subprocess.run(["/usr/bin/convert", *arguments], capture_output=True, env=MAGICK_ENV)
    if done.returncode != 0:
        raise InputError(what)
    return done.stdout


class Kind:
    def __init__(self, path):
        # "file[0]": the first image, an animated PNG's still image or first frame.
        self.frame = "%s[0]" % path
        ping = [self.frame, "-ping", "-format"]
        fields = magick(ping + [FIELDS, "info:"], "not a readable image, or a truncated or damaged one").decode().split("|")
        png = magick(ping + [PNG_FIELDS, "info:"], "not a readable image").decode() if fields[0] == "PNG" else "||"
        (self.format, width, height, depth, colorspace, alpha, orientation) = fields
        self.turned = self.format == "JPEG" and orientation in QUARTER_TURNS
        if self.turned:
            width, height = height, width
        _, png_type, png_bits = png.split("|")
        self.width, self.height, self.depth = int(width), int(height), int(depth)
        self.alpha = alpha.lower() in ("true", "blend")
        self.bitmap = png_bits.strip() == "1" and png_type == "0"
        self.indexed = png_type == "3"
        if colorspace not in MODELS:
            raise InputError("its colours are stored as %s, which export.sh does not read: save it as RGB, gray "
                             "or CMYK" % colorspace)
        self.tuple_type, self.planes, self.stream = MODELS[colorspace]
        if self.indexed or self.bitmap:
            self.tuple_type, self.planes = ("INDEXED" if self.indexed else "BLACKANDWHITE"), 1
        self.planes += self.alpha


def animation_note(path, kind):
    if kind.format != "PNG":
        return []
    with PillowImage.open(path) as image:
        images, still = getattr(image, "n_frames", 1), getattr(image, "default_image", False)
    if images < 2:
        return []
    if still:
        # Its still image, shown where animation is not, is no frame of the animation.
        return ["an animated PNG of %d frames: its still image is exported, the one Photoshop opens" % (images - 1)]
    return ["an animated PNG of %d frames: its first frame is exported" % images]


def probe(path):
    kind = Kind(path)
    if kind.format not in ("PNG", "JPEG"):
        raise InputError("a %s image; export.sh takes TIFF, PNG, JPEG, Photoshop documents and Netpbm files"
                         % kind.format)
    return Probe(kind.width, kind.height, kind.planes, 1 if kind.depth <= 8 else 2, animation_note(path, kind))


def indices(path):
    with PillowImage.open(path) as image:
        return np.asarray(image.convert("P") if image.mode != "P" else image)[..., None].astype(np.uint16)


def whole_jpeg(path):
    """ImageMagick fills a truncated JPEG's missing rows with gray and only warns; Pillow fails on it."""
    try:
        with PillowImage.open(path) as image:
            image.load()
    except (OSError, SyntaxError, ValueError):
        raise InputError(DAMAGED) from None


def read(path, _folder):
    kind = Kind(path)
    if kind.indexed:
        return Image(indices(path), kind.tuple_type, 255)
    if kind.format == "JPEG":
        whole_jpeg(path)
    # Relabelled, not converted: the raw stream gets the samples of the file's own colour model.
    raw = magick([kind.frame, *(["-auto-orient"] if kind.format == "JPEG" else []), "-set",
                  "colorspace", "sRGB" if kind.stream == "rgba" else "CMYK", "-depth", "16", "-endian", "MSB",
                  kind.stream + ":-"], DAMAGED)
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
