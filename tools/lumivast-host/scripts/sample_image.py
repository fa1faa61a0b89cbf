#!/usr/bin/python3
"""The main job's default image: colour, 16 bits, with an alpha channel, 16000 by 40 pixels.

Each row is wider than the module's chunk (7500 pixels of four planes), so every row goes to
the module in three requests, the last one short. The colours run smoothly across the whole
width, so a chunk out of place shows as a break in the preview. The width stays below 16384,
the widest image that Debian's ImageMagick opens, so that the preview opens there too.
"""
import sys

import numpy as np

from netpbm_files import write_pam

WIDTH, HEIGHT = 16000, 40


def sample_pixels():
    x = np.linspace(0.0, 1.0, WIDTH)[None, :]
    y = np.linspace(0.0, 1.0, HEIGHT)[:, None]
    red = np.broadcast_to(x, (HEIGHT, WIDTH))
    green = 0.5 + 0.5 * np.sin(2 * np.pi * 3 * x) * (1 - y)
    blue = np.broadcast_to(y, (HEIGHT, WIDTH))
    alpha = np.broadcast_to(1 - x, (HEIGHT, WIDTH))
    channels = np.stack([red, green, blue, alpha], axis=2)
    return np.rint(channels * 65535).astype(np.int64)


if __name__ == "__main__":
    write_pam(sys.argv[1], sample_pixels(), 65535)
