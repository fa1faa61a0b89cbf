#!/usr/bin/python3
"""Readers we did not write agree with the exported files.

Every kind of input image goes through the host program and the module of this build; Debian's
netpbm tools, ImageMagick and numpy then read the exported PPM or PFM, and their samples must
equal what follows from the input: 8-bit samples times 257, 16-bit samples by the module's
conversion rule, floats unchanged. netpbm and ImageMagick read a PFM with the bottom row first,
as the format has it; our files are top row first, so their rows come out flipped. netpbm reads
a PFM only at its default maximum value of 255 (see read_with_netpbm), so its float samples are
compared with the expected floats quantised as pfmtopam does it.

Uses the build's Wine prefix as it is. With no Plugin.ini there, a complete export ends with
-30904 and the module's message that Lumivast was not found (the host program gives the text
buffer), which counts as "file complete, launcher not configured".
"""
import os
import re
import shutil
import subprocess
import sys

import numpy as np

from netpbm_files import read_export, write_pam, write_pfm, write_pnm
from wine_host import (check_arguments, host_command, linux_path, output_file, require_prefix, run_host,
                       selector_meanings, selector_results, windows_path)

# Wider than one chunk: 10000 pixels for up to 3 planes, 7500 for 4.
WIDTH, HEIGHT = 10007, 3


def integer_samples(rng, channels, maxval):
    samples = rng.integers(0, maxval + 1, size=(HEIGHT, WIDTH, channels), dtype=np.int64)
    samples[0, 0], samples[0, 1] = 0, maxval
    return samples


def colour_of(samples):
    """The three samples per pixel that the file gets: gray three times, extra channels dropped."""
    return np.repeat(samples[..., :1], 3, axis=2) if samples.shape[2] < 3 else samples[..., :3]


def pfmtopam_samples(floats):
    """What pfmtopam makes of floats at maxval 255: v * 255 + 0.5 in single precision, cut toward
    zero, and only its low byte written, so values outside 0..1 wrap round instead of clipping."""
    return np.trunc(floats * np.float32(255) + np.float32(0.5)).astype(np.int64) % 256


def sixteen_bit_export(samples):
    host = (samples * 65536 + 65535) // 131070  # the host's range, 0 to 32768, rounded
    return host * 65535 // 32768


class Case:
    def __init__(self, name, channels, maxval=None, writer=None, little_endian=True):
        self.name, self.channels, self.maxval = name, channels, maxval
        self.writer, self.little_endian = writer, little_endian

    @property
    def is_float(self):
        return self.maxval is None

    def make_input(self, folder, rng):
        """Writes the input file; gives its path and the samples every reader must see."""
        ints = integer_samples(rng, self.channels, self.maxval or 65535)
        if self.is_float:
            # k / 65535 in single precision: ImageMagick holds floats as 16-bit numbers and gives
            # exactly these values back. Scaled to 255, k / 257 never comes within 0.0019 of a tie.
            floats = (ints / 65535).astype(np.float32)
            path = os.path.join(folder, self.name + ".pfm")
            write_pfm(path, floats, self.little_endian)
            return path, {"file": colour_of(floats), "netpbm": pfmtopam_samples(colour_of(floats))}
        extension = ".pam" if self.writer is write_pam else (".pgm" if self.channels == 1 else ".ppm")
        path = os.path.join(folder, self.name + extension)
        self.writer(path, ints, self.maxval)
        exported = colour_of(ints) * 257 if self.maxval == 255 else sixteen_bit_export(colour_of(ints))
        return path, {"file": exported}


CASES = [
    Case("gray8", 1, 255, write_pnm),
    Case("gray8-alpha", 2, 255, write_pam),
    Case("rgb8", 3, 255, write_pnm),
    Case("rgb8-alpha", 4, 255, write_pam),
    Case("gray16", 1, 65535, write_pnm),
    Case("gray16-alpha", 2, 65535, write_pam),
    Case("rgb16", 3, 65535, write_pnm),
    Case("rgb16-alpha", 4, 65535, write_pam),
    Case("grayf", 1, little_endian=True),
    Case("rgbf", 3, little_endian=False),
]


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, check=True, **kwargs).stdout


def plain_samples(text):
    """The samples of a plain P3 file, as rows x columns x 3."""
    tokens = text.split()
    width, height = int(tokens[1]), int(tokens[2])
    return np.array(tokens[4:], dtype=np.int64).reshape(height, width, 3)


def read_with_netpbm(path, is_float):
    if is_float:
        # No -maxval: Debian's pfmtopam 11.01 reads an uninitialised value when the option is
        # given (valgrind shows it) and then refuses even a valid maxval now and then.
        pam = run(["pfmtopam", path])
        return plain_samples(run(["pamtopnm", "-plain"], input=pam).decode())
    return plain_samples(run(["pamtopnm", "-plain", path]).decode())


def read_with_imagemagick(path, is_float):
    if is_float:
        raw = run(["/usr/bin/convert", path, "-endian", "LSB", "-define", "quantum:format=floating-point",
                   "-depth", "32", "rgb:-"])
        samples = np.frombuffer(raw, "<f4")
    else:
        samples = np.frombuffer(run(["/usr/bin/convert", path, "-depth", "16", "-endian", "MSB", "rgb:-"]), ">u2")
    return samples.reshape(HEIGHT, WIDTH, 3)


def first_difference(got, expected):
    if got.shape != expected.shape:
        return "shape %s, expected %s" % (got.shape, expected.shape)
    if got.dtype.kind == "f":
        same = got.view(np.uint32) == expected.astype(np.float32).view(np.uint32)
    else:
        same = got == expected
    if same.all():
        return None
    row, column, sample = np.argwhere(~same)[0]
    return "row %d, column %d, sample %d: %r, expected %r" % (
        row, column, sample, got[row, column, sample], expected[row, column, sample])


def compare_readers(path, case, expected):
    """Each reader's first difference from the expected samples; empty when all agree."""
    tokens, samples = read_export(path)
    header = ["PF" if case.is_float else "P6", str(WIDTH), str(HEIGHT), "-1.0000" if case.is_float else "65535"]
    faults = [] if tokens == header else ["header %s, expected %s" % (tokens, header)]
    flipped_file = expected["file"][::-1]
    checks = [("numpy", samples, expected["file"]),
              ("ImageMagick", read_with_imagemagick(path, case.is_float), flipped_file if case.is_float else expected["file"])]
    netpbm_expected = expected["netpbm"][::-1] if case.is_float else expected["file"]
    checks.append(("netpbm", read_with_netpbm(path, case.is_float), netpbm_expected))
    for reader, got, wanted in checks:
        difference = first_difference(got, wanted)
        if difference:
            faults.append("%s: %s" % (reader, difference))
    return faults


def export_case(case, args, folder, rng):
    """Exports one input; gives the exported file's Linux path, or raises with what went wrong."""
    image, expected = case.make_input(folder, rng)
    path, note = export_image(image, args, os.path.join(folder, "temp"))
    return path, expected, note


def export_image(image, args, temp):
    """Exports the image file through the host program and module of args, into the new
    temporary folder; gives the exported file's Linux path and how Start ended, or raises."""
    os.makedirs(temp)
    command = host_command(args.runner, args.bin, args.module, image, "--temp", windows_path(temp))
    done = run_host(command)
    results = selector_results(done.stdout)
    start = results.get("Start")
    not_found = start == -30904 and re.match(r"Lumivast \d was not found: ", selector_meanings(done.stdout)["Start"])
    if results.get("Prepare") != 0 or not (start == 0 or not_found):
        raise RuntimeError("host gave %s\n%s%s" % (results, done.stdout, done.stderr))
    exported = output_file(done.stdout)
    if exported is None:
        raise RuntimeError("no output file reported\n" + done.stdout)
    note = "launched" if start == 0 else "file complete, launcher not configured"
    return linux_path(exported), note


def main():
    args = check_arguments(__doc__.splitlines()[0], "a folder for inputs and exports; emptied first").parse_args()
    require_prefix()
    shutil.rmtree(args.work, ignore_errors=True)
    rng = np.random.default_rng(6)
    failed = 0
    for case in CASES:
        folder = os.path.join(args.work, case.name)
        os.makedirs(folder)
        try:
            path, expected, note = export_case(case, args, folder, rng)
            faults = compare_readers(path, case, expected)
        except (RuntimeError, ValueError, subprocess.CalledProcessError) as error:
            note, faults = "export failed", [str(error)]
        failed += bool(faults)
        print("%-13s %s: %s" % (case.name, "FAIL" if faults else "ok", note))
        for fault in faults:
            print("    " + fault)
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
