#!/usr/bin/python3
"""The ARM64 module writes the same bytes as the x64 module, for every kind of image.

Each input of ReaderCheck's kinds, and floats of every class (NaNs with payloads, infinities,
zeros of both signs, subnormals), goes through this tree's host program and ARM64 module under
its runner, and through those of the x64 tree beside it under wine64, in a prefix of its own:
the two exported files must be equal byte for byte. The x64 module converts in SSE2 loops with
a pixel-by-pixel tail, the ARM64 module all pixel by pixel; rows are wider than one chunk.
"""
import argparse
import os
import shutil
import subprocess
import sys
from contextlib import contextmanager

import numpy as np

from netpbm_files import write_pfm
from reader_check import CASES, HEIGHT, WIDTH, export_image

X64_RUNNER = "/usr/lib/wine/wine64"
X64_MODULE = "Lumivast4_PH6_x64.8be"


class FloatClasses:
    """Float samples of any bits, every class at the start of the image, read as little-endian."""
    name = "rgbf-any-bits"
    first = [0x7FC00001, 0xFFC12345, 0x7F800001, 0x7FBFFFFF, 0x7F800000, 0xFF800000, 0x00000000, 0x80000000,
             0x00000001, 0x807FFFFF, 0x3F800000, 0xC2C80000]

    def make_input(self, folder, rng):
        bits = rng.integers(0, 2 ** 32, size=(HEIGHT, WIDTH, 3), dtype=np.uint64).astype(np.uint32)
        bits.reshape(-1)[:len(self.first)] = self.first
        path = os.path.join(folder, self.name + ".pfm")
        write_pfm(path, bits.view(np.float32), True)
        return path, None


@contextmanager
def prefix(path):
    kept = os.environ["WINEPREFIX"]
    os.environ["WINEPREFIX"] = path
    try:
        yield
    finally:
        os.environ["WINEPREFIX"] = kept


def first_difference(a, b):
    if len(a) != len(b):
        return "%d bytes, the x64 module's %d" % (len(a), len(b))
    at = next((i for i in range(len(a)) if a[i] != b[i]), None)
    return None if at is None else "byte %d: %#04x, the x64 module's %#04x" % (at, a[at], b[at])


def compare_case(case, args, folder, rng):
    image, _ = case.make_input(folder, rng)
    arm64, _ = export_image(image, args, os.path.join(folder, "arm64"))
    x64_args = argparse.Namespace(runner=X64_RUNNER, bin=args.x64_bin, module=X64_MODULE)
    with prefix(args.x64_prefix):
        x64, _ = export_image(image, x64_args, os.path.join(folder, "x64"))
    return first_difference(open(arm64, "rb").read(), open(x64, "rb").read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--runner", "--bin", "--module", "--x64-bin", "--x64-prefix", "--work"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    if not os.environ.get("WINEPREFIX"):
        sys.exit("WINEPREFIX is not set")
    shutil.rmtree(args.work, ignore_errors=True)
    rng = np.random.default_rng(32)
    failed = 0
    for case in CASES + [FloatClasses()]:
        folder = os.path.join(args.work, case.name)
        os.makedirs(folder)
        try:
            fault = compare_case(case, args, folder, rng)
        except (RuntimeError, ValueError, subprocess.SubprocessError) as error:
            fault = "export failed: %s" % error
        failed += fault is not None
        print("%-13s %s" % (case.name, "FAIL " + fault if fault else "same bytes"))
    print("%d passed, %d failed" % (len(CASES) + 1 - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
