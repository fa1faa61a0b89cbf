#!/usr/bin/python3
"""Exports in quick succession and at once: two host programs, each with its module, share one import folder.

Each application is the stand-in, held after it starts until the check lets it open its image, as
a real one takes seconds to start; a host can be held too, before its first row or after some rows,
while the other exports. So every case puts its events in the order it checks, by waiting for
each one, through both modules each way round: the next document while the first one's
application is still starting, the same name from the other bitness, and two writers of one name
at once. Each application must open the image of its own export, whole (its digest), and each
export gets a file of its own: the document's name, or the next free numbered one.
"""
import argparse
import glob
import os
import shutil
import struct
import subprocess
import sys
import time

import numpy as np

from host_check import Check, install_standin, wait_for_report
from netpbm_files import write_pam
from wine_host import WINE_ENV, require_prefix, selector_results, windows_path

RUNNERS = {0x8664: "/usr/lib/wine/wine64", 0x14C: "/usr/lib/wine/wine"}
# Only turns a side that never comes into a failure.
GIVE_UP_SECONDS = 300
WIDTH, HEIGHT = 40, 24


class Side:
    """One bin folder: its host program, its module and the Lumivast version that the module starts."""

    def __init__(self, bin_folder):
        self.bin = bin_folder
        self.module = os.path.basename(glob.glob(os.path.join(bin_folder, "Lumivast*_PH6_*.8be"))[0])
        self.version = self.module[len("Lumivast")]
        self.host = os.path.join(bin_folder, "lumivast-host.exe")
        self.runner = RUNNERS[machine(self.host)]
        self.name = "Lumivast %s" % self.version


def machine(path):
    with open(path, "rb") as f:
        f.seek(0x3C)
        (offset,) = struct.unpack("<I", f.read(4))
        f.seek(offset + 4)
        return struct.unpack("<H", f.read(2))[0]


def fnv1a64(data):
    """The stand-in's image-digest."""
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value


def wait_for_file(path, writer=None):
    """Whether the file comes; once its writer (a process) has ended without it, it cannot come."""
    deadline = time.monotonic() + GIVE_UP_SECONDS
    while not os.path.exists(path):
        if writer is not None and writer.poll() is not None and not os.path.exists(path):
            return False
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


class Export:
    """One export: its image, its own application folder, and the host program running it."""

    def __init__(self, case, side, document, hold_row=None):
        self.case = case
        self.side = side
        self.document = document
        index = len(case.exports)
        case.exports.append(self)
        self.app = os.path.join(case.folder, "app%d" % index)
        self.image = os.path.join(case.folder, "image%d.pam" % index)
        samples = np.random.default_rng(index + 7 * case.number).integers(0, 256, size=(HEIGHT, WIDTH, 3))
        write_pam(self.image, samples, 255)
        header = b"P6\n%d\n%d\n65535\n" % (WIDTH, HEIGHT)
        self.expected = fnv1a64(header + (samples * 257).astype(">u2").tobytes())
        self.held = os.path.join(case.folder, "host%d-held" % index)
        self.release = os.path.join(case.folder, "host%d-release" % index)
        self.output = os.path.join(case.folder, "host%d.txt" % index)
        self.hold_row = hold_row
        self.host = None
        self.started = False  # Start gave 0 and the application waits

    def start(self):
        """Starts the host; the application it starts waits to be let go."""
        install_standin(self.side, self.app)
        env = dict(os.environ, **WINE_ENV, LUMIVAST_STANDIN_HOLD="1")
        if self.hold_row is not None:
            # One row per request, so that the rows before the hold are written when it comes.
            env.update(LUMIVAST_HOST_HOLD_ROW=str(self.hold_row), LUMIVAST_HOST_HELD=windows_path(self.held),
                       LUMIVAST_HOST_RELEASE=windows_path(self.release), LUMIVAST_HOST_MAX_DATA=str(WIDTH * 3))
        command = [self.side.runner, self.side.host, "--module", windows_path(os.path.join(self.side.bin,
                   self.side.module)), "--document-name", self.document, "--temp", windows_path(self.case.temp),
                   windows_path(self.image)]
        # To a file, read once the host has ended.
        with open(self.output, "w") as out:
            self.host = subprocess.Popen(command, stdout=out, stderr=subprocess.DEVNULL, env=env)

    def finish(self):
        """Lets a held host go on, waits for it to end and for its application to start."""
        if self.hold_row is not None:
            open(self.release, "w").close()
        self.host.wait(timeout=GIVE_UP_SECONDS)
        with open(self.output, encoding="latin-1") as f:
            out = f.read()
        label = "%s: %s, %s" % (self.case.label, self.side.name, self.document)
        succeeded = selector_results(out).get("Start") == 0 and self.host.returncode == 0
        self.case.check.expect("%s: Start gives 0" % label, succeeded, out)
        # After a failure the module started nothing: there is nothing to wait for.
        self.started = succeeded and wait_for_file(os.path.join(self.app, "launch-held.txt"))
        self.case.check.expect("%s: its application starts" % label, self.started)

    def expect_own_image(self, name):
        label = "%s: %s, %s" % (self.case.label, self.side.name, self.document)
        if not self.started:
            self.case.check.expect("%s: an application to open %s" % (label, name), False)
            return
        open(os.path.join(self.app, "launch-release.txt"), "w").close()
        report = wait_for_report(os.path.join(self.app, "launch-report.txt"), GIVE_UP_SECONDS)
        path = windows_path(os.path.join(self.case.temp, "LumivastImport", name))
        check = self.case.check
        check.expect("%s: the application gets %s" % (label, name), report.get("argument-1") == path, repr(report))
        check.expect("%s: it finds the image complete" % label, report.get("image-complete") == "yes", repr(report))
        check.expect("%s: it is this export's image" % label, report.get("image-digest") == self.expected,
                     repr(report))


class Case:
    def __init__(self, check, work, number, label):
        self.check = check
        self.number = number
        self.label = label
        self.folder = os.path.join(work, "case%d" % number)
        self.temp = os.path.join(self.folder, "temp")
        os.makedirs(self.temp)
        self.exports = []


def one_after_another(case, first_side, second_side, documents, names):
    """The second export while the first one's application is still starting; then the
    applications open their images, the later one first."""
    exports = [Export(case, side, document) for side, document in zip((first_side, second_side), documents)]
    for export in exports:
        export.start()
        export.finish()
    for export, name in reversed(list(zip(exports, names))):
        export.expect_own_image(name)


def writers_at_once(case, first_side, second_side, hold_row):
    """Two writers of one name: the first holds its file open, before any row or in the middle,
    while the second exports the whole image; then the first goes on."""
    first = Export(case, first_side, "Same.psd", hold_row)
    second = Export(case, second_side, "Same.psd")
    first.start()
    case.check.expect("%s: the first host reaches its hold" % case.label, wait_for_file(first.held, first.host))
    second.start()
    second.finish()
    first.finish()
    second.expect_own_image("Same-2.ppm")
    first.expect_own_image("Same.ppm")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bins", nargs=2, required=True, help="the bin folders of the two sides")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    require_prefix()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    sides = [Side(folder) for folder in args.bins]
    check = Check()
    number = 0
    for first, second in (sides, sides[::-1]):
        pair = "%s then %s" % (first.name, second.name)
        cases = [("next document", lambda c: one_after_another(c, first, second, ("First.psd", "Second.psd"),
                                                                ("First.ppm", "Second.ppm"))),
                 # The other document of the name comes from another folder.
                 ("same name", lambda c: one_after_another(c, first, second, ("Same.psd", "C:\\Other folder\\Same.tif"),
                                                            ("Same.ppm", "Same-2.ppm"))),
                 ("writers at once, held before the first row", lambda c: writers_at_once(c, first, second, 0)),
                 ("writers at once, held after 5 rows", lambda c: writers_at_once(c, first, second, 5))]
        for label, run in cases:
            number += 1
            case = Case(check, args.work, number, "%s, %s" % (label, pair))
            run(case)
            for export in case.exports:
                open(os.path.join(export.app, "launch-release.txt"), "a").close()  # none is left waiting
    print("%d passed, %d failed" % (check.passed, len(check.failures)))
    shutil.rmtree(args.work)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
