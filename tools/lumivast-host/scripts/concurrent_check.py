#!/usr/bin/python3
"""Two exports at once: two host programs, each with its module, share one import folder.

Both are started together, many rounds. With different document names both files are complete
and both applications start. With the same name one export writes the file whole and starts its
application; the other fails to open it (-23, which comes as -30904 with the module's message
since the host gives a text buffer), writes nothing into that file and starts nothing.
"""
import argparse
import glob
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import time

import numpy as np

from host_check import Check, install_standin, wait_for_report
from netpbm_files import write_pam
from wine_host import WINE_ENV, require_prefix, selector_meanings, selector_results, windows_path

RUNNERS = {0x8664: "/usr/lib/wine/wine64", 0x14C: "/usr/lib/wine/wine"}
# Long enough to write that both exports overlap although Wine starts each at its own pace.
HEIGHT = 4000
WIDTHS = (6000, 5999)


class Side:
    """One bin folder: its host program, its module and the application that the module starts."""

    def __init__(self, bin_folder, work, index):
        self.bin = bin_folder
        self.module = os.path.basename(glob.glob(os.path.join(bin_folder, "Lumivast*_PH6_*.8be"))[0])
        self.version = self.module[len("Lumivast")]
        host = os.path.join(bin_folder, "lumivast-host.exe")
        self.runner = RUNNERS[machine(host)]
        self.host = host
        self.app = os.path.join(work, "app%d" % index)
        self.image = os.path.join(work, "image%d.pam" % index)
        samples = np.random.default_rng(index).integers(0, 256, size=(HEIGHT, WIDTHS[index], 3))
        write_pam(self.image, samples, 255)
        header = b"P6\n%d\n%d\n65535\n" % (WIDTHS[index], HEIGHT)
        self.expected = hashlib.sha256(header + (samples * 257).astype(">u2").tobytes()).hexdigest()
        self.name = "Lumivast %s" % self.version

    def report(self):
        return os.path.join(self.app, "launch-report.txt")

    def command(self, document, temp):
        return [self.runner, self.host, "--module", windows_path(os.path.join(self.bin, self.module)),
                "--document-name", document, "--temp", windows_path(temp), windows_path(self.image)]


def machine(path):
    with open(path, "rb") as f:
        f.seek(0x3C)
        (offset,) = struct.unpack("<I", f.read(4))
        f.seek(offset + 4)
        return struct.unpack("<H", f.read(2))[0]


def digest(path):
    if not os.path.exists(path):
        return None
    sha = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            sha.update(block)
    return sha.hexdigest()


def export_together(sides, documents, temp, round_):
    """Both hosts started at once, in turns the one or the other first; each one's Start result and
    what it means (the module's own message for -30904)."""
    for side in sides:
        if os.path.exists(side.report()):
            os.remove(side.report())
    env = dict(os.environ, **WINE_ENV)
    order = [0, 1] if round_ % 2 == 0 else [1, 0]
    hosts = {}
    for index in order:
        hosts[index] = subprocess.Popen(sides[index].command(documents[index], temp), stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=env)
    outputs = [hosts[index].communicate(timeout=300)[0] for index in (0, 1)]
    return ([selector_results(out).get("Start") for out in outputs],
            [selector_meanings(out).get("Start", "") for out in outputs])


def imported(temp, document):
    return os.path.join(temp, "LumivastImport", os.path.splitext(document)[0] + ".ppm")


def check_different_names(check, sides, temp, rounds):
    documents = ("First.psd", "Second.psd")
    for round_ in range(rounds):
        starts, _ = export_together(sides, documents, temp, round_)
        label = "different names, round %d" % round_
        check.expect("%s: both exports give 0" % label, starts == [0, 0], str(starts))
        for side, document in zip(sides, documents):
            report = wait_for_report(side.report())
            check.expect("%s: %s starts with its file" % (label, side.name),
                         report.get("argument-1") == windows_path(imported(temp, document)), repr(report))
            check.expect("%s: %s finds it complete" % (label, side.name), report.get("image-complete") == "yes",
                         repr(report))
            check.expect("%s: %s's file is its image" % (label, side.name),
                         digest(imported(temp, document)) == side.expected)


def check_same_name(check, sides, temp, rounds):
    path = imported(temp, "Same.psd")
    for round_ in range(rounds):
        starts, meanings = export_together(sides, ("Same.psd", "Same.psd"), temp, round_)
        label = "same name, round %d" % round_
        found = digest(path)
        content = next((side.name for side in sides if side.expected == found), "neither image")
        print("%s: Start gave %s; the file is %s" % (label, starts, content))
        # The host gives a text buffer, so the open error -23 comes as -30904 with the module's message.
        check.expect("%s: one export gives 0, the other the open error" % label, sorted(starts) == [-30904, 0],
                     str(starts))
        if 0 not in starts:
            continue
        winner = sides[starts.index(0)]
        loser_meaning = meanings[1 - starts.index(0)]
        check.expect("%s: the other says the file is being written by another program" % label,
                     "cannot be opened" in loser_meaning and "Another program is writing or holds it" in loser_meaning,
                     loser_meaning)
        check.expect("%s: the file is the image of the export that gave 0" % label, found == winner.expected)
        report = wait_for_report(winner.report())
        check.expect("%s: its application finds the file complete" % label, report.get("image-complete") == "yes",
                     repr(report))
        time.sleep(1)
        others = [side for side in sides if side is not winner]
        check.expect("%s: the other starts nothing" % label, not any(os.path.exists(s.report()) for s in others))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bins", nargs=2, required=True, help="the bin folders of the two sides")
    parser.add_argument("--work", required=True)
    parser.add_argument("--rounds", type=int, default=6)
    args = parser.parse_args()
    require_prefix()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    sides = [Side(folder, args.work, index) for index, folder in enumerate(args.bins)]
    for side in sides:
        install_standin(side, side.app)
    temp = os.path.join(args.work, "temp")
    os.makedirs(temp)
    check = Check()
    check_different_names(check, sides, temp, max(1, args.rounds // 2))
    check_same_name(check, sides, temp, args.rounds)
    print("%d passed, %d failed" % (check.passed, len(check.failures)))
    shutil.rmtree(args.work)  # some 800 MB of images
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
