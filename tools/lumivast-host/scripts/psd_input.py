"""Photoshop documents and PSB through psd-tools: the flattened image that the document stores, in
its own mode and depth with every channel, 32-bit floats as they are; a document saved without
one is composited from its layers when they are plain pixels, else refused."""
import logging
import warnings

import numpy as np
from psd_tools import PSDImage
from psd_tools.composite import composite
from psd_tools.constants import BlendMode, ColorMode, Tag
from psd_tools.psd import PSD

from input_image import Image, InputError, Probe

# The document's modes as the host's colour models, with the planes before any extra channel.
MODELS = {
    ColorMode.BITMAP: ("BLACKANDWHITE", 1), ColorMode.GRAYSCALE: ("GRAYSCALE", 1),
    ColorMode.INDEXED: ("INDEXED", 1), ColorMode.RGB: ("RGB", 3), ColorMode.CMYK: ("CMYK", 4),
    ColorMode.MULTICHANNEL: ("MULTICHANNEL", 1), ColorMode.DUOTONE: ("DUOTONE", 1), ColorMode.LAB: ("LAB", 3),
}
SAMPLE_TYPES = {8: (np.uint8, 255), 16: (np.dtype(">u2"), 65535), 32: (np.dtype(">f4"), None)}
DAMAGED = ("it cannot be read as a Photoshop document: it is truncated or damaged, or holds data that the reader "
           "does not know; saving it again in Photoshop may help")
NOT_FLATTENED = ("the document holds no flattened image, and its layers cannot be merged here as Photoshop "
                 "merges them: open it in Photoshop and save it with \"Maximize Compatibility\" on")
UNMATTE_ROWS = 256
DEEP_LAYERS = (Tag.LAYER_16, Tag.LAYER_32)
MERGED_TRANSPARENCY = (Tag.SAVING_MERGED_TRANSPARENCY, Tag.SAVING_MERGED_TRANSPARENCY16,
                       Tag.SAVING_MERGED_TRANSPARENCY32)
# The blending that compositing here does as Photoshop does.
PLAIN_BLENDING = (BlendMode.NORMAL, BlendMode.PASS_THROUGH)

# The reader reports every block it does not know, which is no fault of the file.
logging.getLogger("psd_tools").setLevel(logging.CRITICAL)
warnings.filterwarnings("ignore", module="psd_tools")


def document(path):
    try:
        with open(path, "rb") as f:
            record = PSD.read(f)
        return record, PSDImage(record)
    except Exception:  # the reader fails in its own ways on damaged files
        raise InputError(DAMAGED) from None


def model_of(record):
    header = record.header
    if header.color_mode not in MODELS or (header.depth not in SAMPLE_TYPES and header.depth != 1):
        raise InputError("a Photoshop document of a mode or depth that Photoshop itself does not save")
    return MODELS[header.color_mode]


def plain_layers(image):
    """Whether the layers merge here as in Photoshop: pixels and groups with normal blending only."""
    return all(layer.kind in ("pixel", "group") and layer.blend_mode in PLAIN_BLENDING and not layer.clipping_layer
               and not layer.has_effects() and not layer.has_mask() for layer in image.descendants())


def probe(path):
    record, image = document(path)
    tuple_type, planes = model_of(record)
    header = record.header
    notes, sample_bytes = [], max(1, header.depth // 8)
    if not image.has_preview():
        if header.depth == 32 or tuple_type not in ("RGB", "GRAYSCALE") or not plain_layers(image):
            raise InputError(NOT_FLATTENED)
        notes = ["the document holds no flattened image (saved without \"Maximize Compatibility\"): "
                 "its layers are merged here"]
        sample_bytes = 4  # merged in floats
    return Probe(header.width, header.height, max(planes, header.channels), sample_bytes, notes)


def stored(record):
    """The flattened image's channels as rows x columns x channels, in the document's own terms."""
    header = record.header
    try:
        channels = record.image_data.get_data(header, True)
    except Exception:
        raise InputError(DAMAGED) from None
    shape = (header.height, header.width)
    if header.depth == 1:
        # One bit a pixel, rows padded to whole bytes; 1 is black, the host's 1 is white.
        rows = [np.unpackbits(np.frombuffer(c, np.uint8).reshape(header.height, -1), axis=1)[:, :header.width]
                for c in channels]
        return 1 - np.stack(rows, axis=2), 1
    dtype, maxval = SAMPLE_TYPES[header.depth]
    size = shape[0] * shape[1] * np.dtype(dtype).itemsize
    if any(len(c) != size for c in channels):
        raise InputError(DAMAGED)
    # Stacked as they are: one copy of a large document's samples is all that is held beside its channels.
    samples = np.empty(shape + (len(channels),), dtype)
    for index in reversed(range(len(channels))):
        samples[..., index] = np.frombuffer(channels.pop(), dtype).reshape(shape)
    return samples, maxval


def transparent(record):
    """Whether the first channel after the colour is the document's transparency, as it is for a
    document without a background layer: its layer count is negative then (16- and 32-bit
    documents keep their layers in a block of their own), or a block says so."""
    information = record.layer_and_mask_information
    blocks = information.tagged_blocks or {}
    if any(tag in blocks for tag in MERGED_TRANSPARENCY):
        return True
    layers = [information.layer_info] + [blocks.get_data(tag) for tag in DEEP_LAYERS if tag in blocks]
    return any(info is not None and info.layer_count < 0 for info in layers)


def unmatted(samples, planes, maxval):
    """The colours of a transparent document: it stores them blended with white by their
    transparency, and the host hands the colours themselves over. In bands of rows, so that a
    large document needs little memory beside its samples."""
    top = 1.0 if maxval is None else float(maxval)
    for start in range(0, samples.shape[0], UNMATTE_ROWS):
        band = samples[start:start + UNMATTE_ROWS]
        alpha = band[..., planes:planes + 1].astype(np.float64) / top
        with np.errstate(divide="ignore", invalid="ignore"):
            color = np.where(alpha > 0, (band[..., :planes] - (1 - alpha) * top) / alpha, top)
        band[..., :planes] = color if maxval is None else np.clip(np.rint(color), 0, maxval)
    return samples


def merged(record, image):
    """The layers merged as Photoshop merges them, with the transparency as an extra channel
    where any pixel is not opaque."""
    color, _, alpha = composite(image)
    samples = np.concatenate([color, alpha], axis=2) if (alpha < 1).any() else color
    maxval = SAMPLE_TYPES[record.header.depth][1]
    return np.rint(samples * maxval).astype(np.uint16), maxval


def read(path, _folder):
    record, image = document(path)
    tuple_type, planes = model_of(record)
    if not image.has_preview():
        samples, maxval = merged(record, image)
        return Image(samples, tuple_type, maxval)
    samples, maxval = stored(record)
    if tuple_type in ("RGB", "GRAYSCALE") and samples.shape[2] > planes and transparent(record):
        samples = unmatted(samples, planes, maxval)
    return Image(samples, tuple_type, maxval)
