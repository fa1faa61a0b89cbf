#!/usr/bin/python3
"""The release zip that scripts/package.sh makes, as a user unpacks it.

It holds exactly the three modules, the installation notes and the checksums; the modules are
the build's bytes, the checksums verify with sha256sum, the notes have Windows line ends, and each
packaged module that Wine runs here (x64 and x86), loaded from where it was unpacked, exports the
sample image through the host program into the stand-in Lumivast application.
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys
import types

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "lumivast-host", "scripts"))

from host_check import Check, install_standin, wait_for_report
from netpbm_files import write_pam
from sample_image import sample_pixels
from wine_host import linux_path, output_file, run_host, selector_results, windows_path

Module = collections.namedtuple("Module", "folder tree module version runner")
MODULES = [
    # zip folder, build tree, module, Lumivast version, Wine runner (none here for ARM64)
    Module("64-bit", "x64", "Lumivast4_PH6_x64.8be", "4", "/usr/lib/wine/wine64"),
    Module("32-bit", "x86", "Lumivast3_PH6_x86.8be", "3", "/usr/lib/wine/wine"),
    Module("ARM64", "arm64", "Lumivast4_PH6_arm64.8be", "4", None),
]
RUNNABLE = [module for module in MODULES if module.runner]


def check_contents(check, unpacked, build_root):
    names = sorted(os.path.relpath(os.path.join(folder, name), unpacked)
                   for folder, _, files in os.walk(unpacked) for name in files)
    expected = sorted(["%s/%s" % (folder, module) for folder, _, module, _, _ in MODULES] + ["INSTALL.txt", "SHA256SUMS"])
    check.expect("the zip holds the three modules, INSTALL.txt and SHA256SUMS", names == expected, repr(names))
    for folder, tree, module, _, _ in MODULES:
        packed = os.path.join(unpacked, folder, module)
        built = os.path.join(build_root, tree, "bin", module)
        check.expect("%s/%s is the build's module" % (folder, module),
                     os.path.exists(packed) and open(packed, "rb").read() == open(built, "rb").read())
    verified = subprocess.run(["sha256sum", "-c", "SHA256SUMS"], cwd=unpacked, capture_output=True, text=True)
    check.expect("sha256sum -c SHA256SUMS verifies the three modules",
                 verified.returncode == 0 and all("%s/%s: OK" % (folder, module) in verified.stdout.splitlines()
                                                  for folder, _, module, _, _ in MODULES),
                 verified.stdout + verified.stderr)
    notes = open(os.path.join(unpacked, "INSTALL.txt"), "rb").read()
    lines = notes.split(b"\r\n")
    check.expect("INSTALL.txt ends every line with CR LF and has no other line end",
                 len(lines) > 1 and lines[-1] == b"" and not any(b"\r" in line or b"\n" in line for line in lines),
                 repr(notes[:200]))


def check_export(check, paths, build_root, work):
    """Each module that Wine runs here, given by its Windows path for its build tree in paths,
    exports the sample image through the host program into the stand-in application."""
    image = os.path.join(work, "lumivast-sample.pam")
    write_pam(image, sample_pixels(), 65535)
    for _, tree, module, version, runner in RUNNABLE:
        path = paths[tree]
        bin_folder = os.path.join(build_root, tree, "bin")
        app = os.path.join(work, "Lumivast %s" % version)
        install_standin(types.SimpleNamespace(bin=bin_folder, version=version), app)
        temp = os.path.join(work, tree, "temp")
        os.makedirs(temp)
        done = run_host([runner, os.path.join(bin_folder, "lumivast-host.exe"),
                         "--module", path,
                         "--temp", windows_path(temp), windows_path(image)])
        check.expect("%s loads and exports with 0" % path,
                     done.returncode == 0 and selector_results(done.stdout) == {"Prepare": 0, "Start": 0, "Finish": 0},
                     done.stdout + done.stderr)
        exported = output_file(done.stdout)
        report = wait_for_report(os.path.join(app, "launch-report.txt")) if done.returncode == 0 else {}
        check.expect("Lumivast %s gets the complete sample image from %s" % (version, path),
                     exported is not None and linux_path(exported) == os.path.join(temp, "LumivastImport", "lumivast-sample.ppm")
                     and report.get("argument-1") == exported and report.get("image-complete") == "yes"
                     and report.get("result") == "ok", repr(exported) + " " + repr(report))


def make_prefix(path, build_root):
    """A Wine prefix as good as new: a copy of the one that the release's checks make with
    wineboot (scripts/wine-prefix.sh)."""
    subprocess.run([os.path.join(ROOT, "scripts", "wine-prefix.sh"), path, "/usr/lib/wine/wine64",
                    os.path.join(build_root, "wineprefix-base-wine64")], check=True)


def make_package(build_root):
    """The paths of the zip and the installer from the lines 'SHA-256  PATH' that
    scripts/package.sh prints, once the host program and the stand-in that the export needs
    are built too."""
    env = dict(os.environ, LUMIVAST_BUILD_ROOT=build_root)
    scripts = os.path.join(ROOT, "scripts")
    subprocess.run([os.path.join(scripts, "build.sh"), "lumivast-host", "lumivast_standin"], check=True,
                   stdout=subprocess.DEVNULL, env=env)
    made = subprocess.run([os.path.join(scripts, "package.sh")], check=True, capture_output=True, text=True, env=env)
    return [line.split("  ", 1)[1] for line in made.stdout.splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-root", default=os.environ.get("LUMIVAST_BUILD_ROOT", os.path.join(ROOT, "build")))
    args = parser.parse_args()
    build_root = os.path.abspath(args.build_root)
    package = make_package(build_root)[0]
    # A prefix of its own: its profile gets a Plugin.ini for each Lumivast version.
    os.environ["WINEPREFIX"] = os.path.join(build_root, "wineprefix-package")
    make_prefix(os.environ["WINEPREFIX"], build_root)
    work = os.path.join(build_root, "testdata", "PackageCheck")
    shutil.rmtree(work, ignore_errors=True)
    unpacked = os.path.join(work, "unpacked")
    os.makedirs(unpacked)
    # Unpacked by Info-ZIP's unzip, not by the code that wrote the zip.
    subprocess.run(["unzip", "-q", package, "-d", unpacked], check=True)
    check = Check()
    check_contents(check, unpacked, build_root)
    check_export(check, {tree: windows_path(os.path.join(unpacked, folder, module))
                         for folder, tree, module, _, _ in RUNNABLE}, build_root, work)
    print("%d passed, %d failed" % (check.passed, len(check.failures)))
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
