#!/usr/bin/python3
"""The host program as a user meets it, in a Wine prefix of its own.

A complete export reaches the stand-in Lumivast application through a Plugin.ini in the
prefix's profile folder; without it, Start gives -30904 and the module's message, which the
host prints; an input file that is malformed, truncated or of another format, and
a module that is not an export module, are refused with one line and nothing is exported; Ctrl+C
reaches the module as a cancel. The progress bar ends full after the complete export and stays
where the cancel stopped the other; it is redrawn in place on a terminal, and is whole lines at
each quarter in a file or a pipe.
"""
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy as np

from netpbm_files import write_pam, write_pnm
from wine_host import (WINE_ENV, application_started, check_arguments, deleted_output_file, host_command, linux_path,
                       output_file, require_prefix, run_host, selector_results, windows_path)


class Check:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def expect(self, name, condition, detail=""):
        if condition:
            self.passed += 1
        else:
            self.failures.append(name)
            print("FAIL %s %s" % (name, detail))


def settings_file(args):
    """The profile's Plugin.ini of this module's Lumivast, on the Linux side."""
    user = pwd.getpwuid(os.getuid()).pw_name
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", user, "Lumivast %s" % args.version, "Plugin.ini")


def install_standin(args, app_folder):
    """The stand-in copied in as the application, and the profile's Plugin.ini pointing at it."""
    product = "Lumivast %s" % args.version
    os.makedirs(app_folder)
    shutil.copy(os.path.join(args.bin, product + ".exe"), app_folder)
    os.makedirs(os.path.dirname(settings_file(args)), exist_ok=True)
    with open(settings_file(args), "wb") as f:
        f.write(b"[General]\r\nApplicationPath=%s\r\n" % windows_path(app_folder).encode())


def wait_for_report(path, seconds=60):
    deadline = time.time() + seconds
    while not os.path.exists(path) and time.time() < deadline:
        time.sleep(0.2)
    if not os.path.exists(path):
        return {}
    return dict(line.split("=", 1) for line in open(path, encoding="latin-1").read().splitlines() if "=" in line)


def final_bar(stderr):
    """The progress bar as the host left it: the last one drawn over its line."""
    bars = [part.strip() for part in re.split(r"[\r\n]", stderr) if part.startswith("Progress")]
    return bars[-1] if bars else ""


def check_complete_export(check, args, work, app_folder):
    image = os.path.join(work, "Sunset Strip.pam")
    samples = np.random.default_rng(1).integers(0, 65536, size=(3, 7501, 4))
    write_pam(image, samples, 65535)
    temp = os.path.join(work, "temp")
    os.makedirs(temp)
    done = run_host(host_command(args.runner, args.bin, args.module, image, "--temp", windows_path(temp)))
    check.expect("complete export exits 0", done.returncode == 0, done.stdout + done.stderr)
    check.expect("every selector gives 0", selector_results(done.stdout) == {"Prepare": 0, "Start": 0, "Finish": 0},
                 done.stdout)
    check.expect("the bar ends full", final_bar(done.stderr).endswith("] 100% (3 of 3)"), repr(done.stderr))
    exported = output_file(done.stdout)
    check.expect("the file lands in the import folder",
                 exported is not None and linux_path(exported) == os.path.join(temp, "LumivastImport", "Sunset_Strip.ppm"),
                 repr(exported))
    # A failed export started nothing, and no report can come.
    report = wait_for_report(os.path.join(app_folder, "launch-report.txt")) if done.returncode == 0 else {}
    check.expect("the application gets exactly two arguments", report.get("argument-count") == "2", repr(report))
    check.expect("the second argument is the exported file", report.get("argument-1") == exported, repr(report))
    check.expect("the application finds the file complete", report.get("image-complete") == "yes", repr(report))
    preview = os.path.join(app_folder, "launch-preview.png")
    check.expect("the application writes a PNG preview",
                 os.path.exists(preview) and open(preview, "rb").read(8) == b"\x89PNG\r\n\x1a\n")


def progress_on(command, stream):
    """The host's error stream when it is the given kind: a pipe, a file or a terminal."""
    env = dict(os.environ, **WINE_ENV)
    if stream == "pipe":
        return subprocess.run(command, capture_output=True, timeout=120, env=env).stderr
    if stream == "file":
        with tempfile.TemporaryFile() as f:
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=f, timeout=120, env=env)
            f.seek(0)
            return f.read()
    master, slave = os.openpty()
    host = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=slave, env=env)
    os.close(slave)
    seen = b""
    # Read while the host writes, so that a full terminal never holds it; EIO once it has ended.
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        seen += chunk
    host.wait(timeout=120)
    os.close(master)
    return seen


def check_progress_streams(check, args, work):
    """Eight rows: on a terminal, a redraw at every percentage; elsewhere a line at each quarter."""
    image = os.path.join(work, "eight.pgm")
    write_pnm(image, np.zeros((8, 5, 1), dtype=np.int64), 255)
    temp = os.path.join(work, "temp-progress")
    os.makedirs(temp)
    command = host_command(args.runner, args.bin, args.module, image, "--temp", windows_path(temp))
    for stream in ("pipe", "file"):
        text = progress_on(command, stream).decode().replace("\r\n", "\n")
        percents = re.findall(r"^Progress  \[[#-]+\] (\d+)% \(\d of 8\)$", text, re.M)
        check.expect("in a %s the bar is a line at each quarter" % stream,
                     "\r" not in text and percents == ["0", "25", "50", "75", "100"], repr(text))
    # Wine's console draws each character with escape sequences of its own.
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", progress_on(command, "terminal").decode())
    redraws = re.findall(r"\r(?!\n)", text)
    check.expect("on a terminal the bar is redrawn in place",
                 len(redraws) >= 8 and re.search(r"100% \(8 of 8\)\s*$", text), repr(text))
    shutil.rmtree(temp)


def check_missing_settings(check, args, work):
    """The module's message in the host's words, as lumivast-host prints it; the file is complete."""
    image = os.path.join(work, "small.ppm")
    write_pnm(image, np.zeros((2, 3, 3), dtype=np.int64), 255)
    # On the prefix's drive C:, so that the message needs no shortening wherever the build is.
    temp = os.path.join(os.environ["WINEPREFIX"], "drive_c", "no-settings")
    shutil.rmtree(temp, ignore_errors=True)
    os.makedirs(temp)
    settings = settings_file(args)
    os.rename(settings, settings + ".away")
    try:
        done = run_host(host_command(args.runner, args.bin, args.module, image, "--temp", "C:\\no-settings"))
    finally:
        os.rename(settings + ".away", settings)
    shutil.rmtree(temp)
    user = pwd.getpwuid(os.getuid()).pw_name
    product = "Lumivast %s" % args.version
    exported = "C:\\no-settings\\LumivastImport\\small.ppm"
    line = ("Start:    -30904 (%s was not found: C:\\users\\%s\\%s\\Plugin.ini does not exist. Install %s again. "
            "The exported image is %s.)\n" % (product, user, product, product, exported))
    check.expect("without Plugin.ini the export exits 1", done.returncode == 1, str(done.returncode))
    check.expect("Start prints the module's message", line in done.stdout, done.stdout)
    check.expect("the bar ends full for the complete file", final_bar(done.stderr).endswith("] 100% (2 of 2)"),
                 repr(done.stderr))


def check_output_of_this_export(check, args, work):
    """Output names the file this export wrote, though another export's file, dated later, lands in
    the import folder meanwhile: it comes while the host is held before its first row."""
    image = os.path.join(work, "own.ppm")
    write_pnm(image, np.zeros((2, 3, 3), dtype=np.int64), 255)
    temp = os.path.join(work, "temp-own")
    os.makedirs(temp)
    held, release = os.path.join(work, "own-held"), os.path.join(work, "own-release")
    env = dict(os.environ, **WINE_ENV, LUMIVAST_HOST_HOLD_ROW="0", LUMIVAST_HOST_HELD=windows_path(held),
               LUMIVAST_HOST_RELEASE=windows_path(release))
    command = host_command(args.runner, args.bin, args.module, image, "--temp", windows_path(temp))
    host = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    while not os.path.exists(held) and host.poll() is None:
        time.sleep(0.02)
    check.expect("the host reaches its hold before the first row", os.path.exists(held))
    other = os.path.join(temp, "LumivastImport", "Other.ppm")
    open(other, "wb").write(b"P6\n1\n1\n65535\n" + bytes(6))
    later = time.time() + 60
    os.utime(other, (later, later))
    open(release, "w").close()
    stdout = host.communicate(timeout=120)[0].decode().replace("\r\n", "\n")
    exported = output_file(stdout)
    own = os.path.join(temp, "LumivastImport", "own.ppm")
    check.expect("Output names this export's file, not the newest one",
                 exported is not None and linux_path(exported) == own, stdout)
    check.expect("with this file's size", "(%d bytes)" % os.path.getsize(own) in stdout, stdout)
    shutil.rmtree(temp)


def check_refused_images(check, args, work):
    temp = os.path.join(work, "temp-refused")
    sentinel = os.path.join(temp, "LumivastImport", "earlier.ppm")
    os.makedirs(os.path.dirname(sentinel))
    open(sentinel, "wb").write(b"left from an earlier export")
    cases = [
        ("empty.ppm", b"", "the file is empty"),
        ("photo.png", b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
         "not a Netpbm or PFM image: the file does not begin with P5, P6, P7, Pf or PF"),
        ("short.ppm", b"P6\n4 4\n255\n" + bytes(47), "truncated: the pixel data has 47 of the 48 bytes needed"),
        ("ycbcr.pam", b"P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE YCBCR\nENDHDR\n\0\0\0",
         "the PAM tuple type YCBCR is not read; GRAYSCALE, RGB, CMYK, LAB, INDEXED, BLACKANDWHITE, DUOTONE, "
         "MULTICHANNEL, each also with _ALPHA are"),
    ]
    for name, data, fault in cases:
        image = os.path.join(work, name)
        open(image, "wb").write(data)
        done = run_host(host_command(args.runner, args.bin, args.module, image, "--temp", windows_path(temp)))
        expected = "lumivast-host: %s: %s\n" % (windows_path(image), fault)
        check.expect("%s is refused with exit 2" % name, done.returncode == 2, str(done.returncode))
        check.expect("%s gets one line naming file and fault" % name, done.stderr == expected and done.stdout == "",
                     repr(done.stderr))
    check.expect("nothing is exported from refused images", os.path.exists(sentinel))


def check_refused_modules(check, args, work):
    image = os.path.join(work, "one.pgm")
    write_pnm(image, np.zeros((1, 1, 1), dtype=np.int64), 255)
    cases = [
        ("FilterFixture.8be", "its PiPL registers a module of kind '8BFM', not an export module ('8BEM')"),
        ("lumivast-host.exe", "it has no PiPL resource 16000"),
    ]
    for module, fault in cases:
        done = run_host(host_command(args.runner, args.bin, module, image))
        expected = "lumivast-host: %s: %s\n" % (windows_path(os.path.join(args.bin, module)), fault)
        check.expect("%s is refused" % module, done.returncode == 2 and done.stderr == expected,
                     "%d %r" % (done.returncode, done.stderr))


def check_cancel(check, args, work, app_folder):
    """Ctrl+C arrives as SIGINT, which Wine hands to the console's control handlers."""
    image = os.path.join(work, "tall.pgm")
    write_pnm(image, np.full((3000, 10000, 1), 77, dtype=np.int64), 255)
    report = os.path.join(app_folder, "launch-report.txt")
    if os.path.exists(report):
        os.remove(report)
    temp = os.path.join(work, "temp-cancel")
    os.makedirs(temp)
    command = host_command(args.runner, args.bin, args.module, image, "--temp", windows_path(temp))
    host = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=dict(os.environ, **WINE_ENV))
    seen = b""
    while b"Progress" not in seen:
        byte = host.stderr.read(1)
        if not byte:
            break
        seen += byte
    host.send_signal(signal.SIGINT)
    stdout, stderr = host.communicate(timeout=120)
    stdout = stdout.decode().replace("\r\n", "\n")
    stopped = re.search(r"\] \d+% \((\d+) of 3000\), cancelled$", final_bar((seen + stderr).decode()))
    check.expect("the bar stays where the cancel stopped the export", stopped and int(stopped.group(1)) < 3000,
                 repr(stderr[-300:]))
    check.expect("a cancel exits 1", host.returncode == 1, str(host.returncode))
    check.expect("Start reports the cancel", selector_results(stdout) == {"Prepare": 0, "Start": -128}, stdout)
    deleted = deleted_output_file(stdout)
    check.expect("the cancelled file is deleted, and the host says so",
                 deleted is not None and not os.path.exists(linux_path(deleted)), stdout)
    program = windows_path(os.path.join(app_folder, "Lumivast %s.exe" % args.version))
    check.expect("a cancelled export starts no application",
                 not application_started(program, os.environ["WINEPREFIX"], report))
    shutil.rmtree(temp)
    os.remove(image)


def main():
    parser = check_arguments(__doc__.splitlines()[0], "a folder for the application, inputs and exports; emptied")
    parser.add_argument("--version", required=True, help="the Lumivast version that the module starts")
    args = parser.parse_args()
    require_prefix()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    app_folder = os.path.join(args.work, "app")
    install_standin(args, app_folder)
    check = Check()
    check_complete_export(check, args, args.work, app_folder)
    check_missing_settings(check, args, args.work)
    check_progress_streams(check, args, args.work)
    check_output_of_this_export(check, args, args.work)
    check_refused_images(check, args, args.work)
    check_refused_modules(check, args, args.work)
    check_cancel(check, args, args.work, app_folder)
    print("%d passed, %d failed" % (check.passed, len(check.failures)))
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
