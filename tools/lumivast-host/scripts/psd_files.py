"""Photoshop documents for the tests, written with psd-tools' record classes: any mode and depth,
with or without the flattened image."""
import numpy as np
from psd_tools import PSDImage
from psd_tools.constants import BlendMode, ChannelID, ColorMode, Compression, Resource
from psd_tools.psd.color_mode_data import ColorModeData
from psd_tools.psd.image_resources import ImageResource, VersionInfo
from psd_tools.psd.layer_and_mask import (ChannelData, ChannelDataList, ChannelImageData, ChannelInfo,
                                          LayerAndMaskInformation, LayerInfo, LayerRecord, LayerRecords)

SAMPLE_TYPES = {8: np.uint8, 16: np.dtype(">u2"), 32: np.dtype(">f4")}


def flattened(path, samples, mode, color_data=b"", layers=None, has_composite=True, version=1):
    """A document whose flattened image holds these samples (rows x columns x channels), as
    Photoshop saves it with "Maximize Compatibility"."""
    height, width, channels = samples.shape
    depth = {np.dtype(np.uint8): 8, np.dtype(np.uint16): 16, np.dtype(np.float32): 32}[samples.dtype]
    record = PSDImage.new("RGB", (width, height), depth=depth)._record
    record.header.color_mode, record.header.channels, record.header.version = mode, channels, version
    record.color_mode_data = ColorModeData(color_data)
    record.image_resources[Resource.VERSION_INFO] = ImageResource(key=Resource.VERSION_INFO,
                                                                  data=VersionInfo(has_composite=has_composite))
    if layers:
        record.layer_and_mask_information = LayerAndMaskInformation(layer_info=layers)
    record.image_data.set_data([samples[..., c].astype(SAMPLE_TYPES[depth]).tobytes() for c in range(channels)],
                               record.header)
    with open(path, "wb") as f:
        record.write(f)


def layered(path, layer, with_composite=True, blend_mode=BlendMode.NORMAL):
    """An 8-bit RGB document of one pixel layer (3 channels, or 4 with its transparency) that
    covers it. With the composite, its flattened image is what Photoshop stores: for a
    transparent layer the colours blended with white, and the transparency after them; without
    it, the white placeholder that Photoshop stores without "Maximize Compatibility"."""
    height, width, planes = layer.shape
    ids = [ChannelID(c) for c in range(3)] + [ChannelID.TRANSPARENCY_MASK] * (planes - 3)
    channels = []
    for channel in range(planes):
        data = ChannelData(Compression.RAW)
        data.set_data(layer[..., channel].astype(np.uint8).tobytes(), width, height, 8)
        channels.append(data)
    record = LayerRecord(top=0, left=0, bottom=height, right=width, blend_mode=blend_mode, name="Layer 1",
                         channel_info=[ChannelInfo(id=ids[c], length=len(channels[c].data) + 2)
                                       for c in range(planes)])
    if not with_composite:
        composite = np.full((height, width, 3), 255, np.uint8)
    elif planes == 4:
        alpha = layer[..., 3:].astype(np.float64) / 255
        composite = np.concatenate([np.rint(layer[..., :3] * alpha + 255 * (1 - alpha)), layer[..., 3:]], axis=2)
    else:
        composite = layer
    # A negative count: the document has no background, and its first extra channel is the transparency.
    layers = LayerInfo(layer_count=1 if planes == 3 else -1, layer_records=LayerRecords([record]),
                       channel_image_data=ChannelImageData([ChannelDataList(channels)]))
    flattened(path, composite.astype(np.uint8), RGB, layers=layers, has_composite=with_composite)


DUOTONE, MULTICHANNEL, LAB = ColorMode.DUOTONE, ColorMode.MULTICHANNEL, ColorMode.LAB
RGB, INDEXED = ColorMode.RGB, ColorMode.INDEXED
