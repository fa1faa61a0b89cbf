#!/usr/bin/python3
"""Exports through the modules for users whose names, code pages and folders are those of the
world: under Wine, in prefixes made for a user name, each run in the code page of a locale.

Wine names the profile folder C:\\users\\<name> (with its Temp) after USER when the prefix is
made, and takes the ANSI code page from LC_CTYPE of each run. So one prefix per user serves every
case of that user in every code page, and the modules given (the x64 and x86 ones together; the
ARM64 one alone, as its Wine, in the arm64 root, keeps prefixes of its own). For each case and module: Start's code,
the exported file byte for byte against the image the conversion rules give, the stand-in
application started with a path without '?' that it opened (reading its command line as UTF-16)
and found whole, and the module's message where one is due.

The prefixes are made at the same time, in the default locale, and removed at the end.
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "lumivast-host", "scripts"))
from host_check import Check  # noqa: E402
from wine_host import WINE_ENV, application_started, selector_meanings, selector_results, windows_path  # noqa: E402

# Each user's prefix; the names' bytes in their own code pages matter: 十 is 8F 5C in 932, 許
# B3 5C and 功 A5 5C in 950, so that a path that ends in them seems to end in a backslash.
USERS = {"zh": "王小明", "ru": "Иван", "el": "Νίκος", "ja": "八十", "tw": "林許功"}
# Locale of a run: its ANSI code page under Wine.
CODE_PAGES = {"C.UTF-8": "cp1252", "ru_RU.UTF-8": "cp1251", "el_GR.UTF-8": "cp1253", "ja_JP.UTF-8": "cp932",
              "zh_CN.UTF-8": "cp936", "zh_TW.UTF-8": "cp950"}
ARM64_WINE = os.path.join(ROOT, "scripts", "arm64-wine.sh")
Module = collections.namedtuple("Module", "tree runner file product program_files")
MODULES = [Module("x64", "/usr/lib/wine/wine64", "Lumivast4_PH6_x64.8be", "Lumivast 4", "Program Files"),
           Module("x86", "/usr/lib/wine/wine", "Lumivast3_PH6_x86.8be", "Lumivast 3", "Program Files (x86)"),
           Module("arm64", ARM64_WINE, "Lumivast4_PH6_arm64.8be", "Lumivast 4", "Program Files")]
WIDTH, HEIGHT = 7, 5


class Case:
    """One export per module. temp: the folder given with --temp (None: the user's own Temp);
    made: whether it exists; document: the host's document name; output: the file name it gives;
    message: the expected text of -30904, with {product} and {temp}, or None for an export that
    reaches the application; link: the import folder a link to a folder of the user's."""

    def __init__(self, name, user, locale, output="Sunset.ppm", temp=None, made=True, document=None,
                 message=None, link=False):
        self.name, self.user, self.locale, self.output = name, user, locale, output
        self.temp, self.made, self.document, self.message, self.link = temp, made, document, message, link

    @property
    def inside(self):
        """Whether the code page can write the user's profile and the temporary folder."""
        try:
            (USERS[self.user] + (self.temp or "")).encode(CODE_PAGES[self.locale])
            return True
        except UnicodeEncodeError:
            return False


TEMP_MISSING = ("{product} could not export the image: the temporary folder {temp}\\ does not exist. Set TEMP and "
                "TMP to a folder that exists, such as C:\\Temp, and export again.")
CASES = [
    # Names the code page cannot write: the folders' short names reach the application.
    Case("Chinese name in 1252", "zh", "C.UTF-8"),
    Case("Cyrillic name in 1252", "ru", "C.UTF-8"),
    Case("Greek name in 1252", "el", "C.UTF-8"),
    Case("TEMP named outside 1251", "ru", "ru_RU.UTF-8", temp="C:\\临时文件"),
    # Names inside the code page, single- and double-byte: the long path as it is.
    Case("Cyrillic name in 1251", "ru", "ru_RU.UTF-8"),
    Case("Greek name in 1253", "el", "el_GR.UTF-8"),
    Case("Chinese name in 936", "zh", "zh_CN.UTF-8"),
    # A second byte 0x5C at the end of the profile folder's name.
    Case("name ending in 8F 5C in 932", "ja", "ja_JP.UTF-8"),
    Case("name ending in A5 5C in 950", "tw", "zh_TW.UTF-8"),
    # Each byte of a double-byte character becomes '_'; no 0x5C is taken for a folder separator.
    Case("document name with 5C bytes in 932", "ja", "ja_JP.UTF-8", document="Tokyo表ソ-2.psd",
         output="Tokyo____-2.ppm"),
    Case("document name with 5C bytes in 950", "tw", "zh_TW.UTF-8", document="許功 Plan.psd", output="_____Plan.ppm"),
    Case("TEMP missing", "ja", "ja_JP.UTF-8", temp="C:\\一時表", made=False, message=TEMP_MISSING),
    Case("import folder a link to the user's folder", "ru", "ru_RU.UTF-8", link=True),
]


def expected_file(pixels):
    """The PPM the module writes for an 8-bit RGB image: every sample times 257, big-endian."""
    header = b"P6\n%d\n%d\n65535\n" % (WIDTH, HEIGHT)
    return header + b"".join((value * 257).to_bytes(2, "big") for value in pixels)


class Prefix:
    """A Wine prefix made for one user, with the modules' stand-ins installed and set up in the profile."""

    def __init__(self, work, key, bins):
        self.user = USERS[key]
        self.path = os.path.join(work, key, "prefix")
        self.bins = bins
        self.modules = [module for module in MODULES if module.tree in bins]
        # The Wine that makes the prefix, and its server: the arm64 root's for the ARM64 module.
        emulated = self.modules[0].runner == ARM64_WINE
        maker = ARM64_WINE if emulated else "/usr/lib/wine/wine64"
        self.wineserver = os.path.join(ROOT, "scripts", "arm64-wineserver.sh") if emulated else "/usr/lib/wine/wineserver"
        shutil.rmtree(self.path, ignore_errors=True)
        self.env = dict(os.environ, WINEPREFIX=self.path, USER=self.user, LC_ALL="C.UTF-8", **WINE_ENV)
        # Made by wineboot, not copied from a prefix of the tree: Wine names the profile folder
        # after USER when it makes a prefix.
        subprocess.run([os.path.join(ROOT, "scripts", "wine-prefix.sh"), self.path, maker], env=self.env, check=True)
        # One server for every program of this user: each starts in a fraction of the time.
        self.server("-p")
        for module in self.modules:
            app = self.app_folder(module)
            os.makedirs(app, exist_ok=True)
            shutil.copy(os.path.join(bins[module.tree], module.product + ".exe"), app)
            settings = os.path.join(self.drive_c("users", self.user, module.product))
            os.makedirs(settings, exist_ok=True)
            with open(os.path.join(settings, "Plugin.ini"), "wb") as f:
                f.write(b"[General]\r\nApplicationPath=C:\\%s\\%s\r\n" % (module.program_files.encode(),
                                                                           module.product.encode()))

    def drive_c(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def linux(self, windows):
        """A path on drive C: of the prefix."""
        assert windows[:3].upper() == "C:\\", windows
        return self.drive_c(*windows[3:].split("\\"))

    def app_folder(self, module):
        return self.drive_c(module.program_files, module.product)

    def server(self, *options):
        subprocess.run([self.wineserver, *options], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, locale, command):
        """Exit code and stdout (as bytes, in the run's code page). Through a file: Wine's own
        processes stay with the server and would hold a pipe open."""
        # The code page from the locale; the display language English, so that the module's
        # messages are the English ones whatever the code page.
        env = dict(self.env, LC_CTYPE=locale, LC_MESSAGES="en_US.UTF-8")
        env.pop("LC_ALL")
        with tempfile.TemporaryFile() as out:
            code = subprocess.run(command, env=env, stdout=out, stderr=subprocess.DEVNULL, timeout=120).returncode
            out.seek(0)
            return code, out.read()

    def remove(self):
        self.server("-k")
        self.server("-w")
        shutil.rmtree(os.path.dirname(self.path), ignore_errors=True)


def read_report(path, seconds):
    """The stand-in's report (UTF-8), or {} when none came in time."""
    deadline = time.time() + seconds
    while not os.path.exists(path) and time.time() < deadline:
        time.sleep(0.2)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)


class Redirect:
    """LumivastImport as a Unix symbolic link, which Wine shows as a reparse point, to a folder of
    the user's holding notes of theirs, a name that only begins like an image's, images of the
    user's under names the export never writes (one the user's code page writes), two older
    exports and a link to a folder with an image of the user's. (Wine shows a link to a file
    as a plain file, and deleting it deletes its target, so there is none here.)"""
    KEPT = {"notes.txt": b"the user's own notes", "holiday.ppm.txt": b"not an image of ours",
            "My Photo.ppm": b"an image of the user's", "\u0424\u043e\u0442\u043e.ppm": b"an image of the user's"}
    OLD = ("Old_export.ppm", "old-float-2.pfm")

    def __init__(self, prefix, import_folder):
        self.link = import_folder
        self.target = prefix.drive_c("Data", "Imports")
        self.elsewhere = prefix.drive_c("Data", "Photos")

    def arrange(self):
        shutil.rmtree(self.link, ignore_errors=True)
        if os.path.islink(self.link):
            os.remove(self.link)
        shutil.rmtree(self.target, ignore_errors=True)
        os.makedirs(self.target)
        for name, data in self.KEPT.items():
            open(os.path.join(self.target, name), "wb").write(data)
        for name in self.OLD:
            open(os.path.join(self.target, name), "wb").write(b"P6\n1\n1\n65535\n\0\0\0\0\0\0")
        shutil.rmtree(self.elsewhere, ignore_errors=True)
        os.makedirs(self.elsewhere)
        open(os.path.join(self.elsewhere, "precious.ppm"), "wb").write(b"an image of the user's")
        os.symlink(self.elsewhere, os.path.join(self.target, "Photos"))
        os.makedirs(os.path.dirname(self.link), exist_ok=True)
        os.symlink(self.target, self.link)

    def faults(self):
        left = set(os.listdir(self.target))
        faults = []
        if not os.path.islink(self.link):
            faults.append("the link is gone")
        for name, data in self.KEPT.items():
            if name not in left or open(os.path.join(self.target, name), "rb").read() != data:
                faults.append(name + " was not kept")
        faults += [name + " was not purged" for name in self.OLD if name in left]
        precious = os.path.join(self.elsewhere, "precious.ppm")
        if not os.path.islink(os.path.join(self.target, "Photos")) or not os.path.isfile(precious):
            faults.append("the purge went through the link Photos")
        return faults


def age_past_hand_off_window(folder):
    """Every case after the hand-off window of the one before, whose file the purge then deletes,
    so that each export keeps its document's name."""
    if os.path.isdir(folder):
        for entry in os.scandir(folder):
            if entry.is_file(follow_symlinks=False):
                os.utime(entry.path, (time.time() - 86400,) * 2)


def run_case(check, prefix, case, module, image, expected):
    label = "%s, %s:" % (case.name, module.tree)
    code_page = CODE_PAGES[case.locale]
    temp = case.temp or "C:\\users\\%s\\Temp" % prefix.user
    import_folder = prefix.linux(temp + "\\LumivastImport")
    if case.temp:
        shutil.rmtree(prefix.linux(temp), ignore_errors=True)
        if case.made:
            os.makedirs(prefix.linux(temp))
    redirect = Redirect(prefix, import_folder) if case.link else None
    if redirect:
        redirect.arrange()
    age_past_hand_off_window(import_folder)
    report_path = os.path.join(prefix.app_folder(module), "launch-report.txt")
    if os.path.exists(report_path):
        os.remove(report_path)
    command = [module.runner, os.path.join(prefix.bins[module.tree], "lumivast-host.exe"), "--module",
               windows_path(os.path.join(prefix.bins[module.tree], module.file))]
    if case.temp:
        command += ["--temp", case.temp]
    if case.document:
        command += ["--document-name", case.document]
    code, stdout = prefix.run(case.locale, command + [windows_path(image)])
    text = stdout.decode(code_page, errors="replace").replace("\r\n", "\n")
    results = selector_results(text)

    if case.message:
        message = case.message.format(product=module.product, temp=temp)
        check.expect(label + " Start gives -30904", results.get("Start") == -30904, text)
        check.expect(label + " with the message", selector_meanings(text).get("Start") == message,
                     "%r, expected %r" % (selector_meanings(text).get("Start"), message))
        program = "C:\\%s\\%s\\%s.exe" % (module.program_files, module.product, module.product)
        check.expect(label + " nothing is started", not application_started(program, prefix.path, report_path))
        return
    exported_ok = code == 0 and results == {"Prepare": 0, "Start": 0, "Finish": 0}
    check.expect(label + " every selector gives 0", exported_ok, text)
    exported = os.path.join(redirect.target if redirect else import_folder, case.output)
    data = open(exported, "rb").read() if os.path.isfile(exported) else None
    check.expect(label + " the file is the image byte for byte", data == expected,
                 "%s: %s" % (exported, "missing" if data is None else "%d bytes" % len(data)))
    check.expect(label + " the host reports the file truthfully",
                 "?" not in text and (" (%d bytes)\n" % len(expected)) in text, text)
    # The module starts the application and does not wait for it; the limit only ends a wait for
    # one that never reports. A failed export started none.
    report = read_report(report_path, 60) if exported_ok else {}
    argument = report.get("argument-1", "")
    long_path = "%s\\LumivastImport\\%s" % (temp, case.output)
    check.expect(label + " the application is started with a path without '?'",
                 report.get("argument-count") == "2" and argument and "?" not in argument, repr(report))
    # Lossless in the code page: the path as it is; else the short form, which opens as well.
    check.expect(label + " %s" % ("the path as it is" if case.inside else "a short form of it"),
                 (argument == long_path) == case.inside and argument.lower().endswith("\\" + case.output.lower()),
                 "%r, long %r" % (argument, long_path))
    check.expect(label + " which names the exported file", report.get("image-path", "").lower() == long_path.lower(),
                 "%r, expected %r" % (report.get("image-path"), long_path))
    check.expect(label + " the application opens it and finds it whole",
                 report.get("image-closed") == "yes" and report.get("image-complete") == "yes"
                 and report.get("image-bytes") == str(len(expected)) and report.get("result") == "ok", repr(report))
    if redirect:
        faults = redirect.faults()
        check.expect(label + " the purge through the link deletes only older exports", not faults, "; ".join(faults))


def run_user(key, args, bins, image, expected):
    """Every case of one user, through each module, in the user's prefix."""
    check = Check()
    outcomes = {}
    prefix = Prefix(args.work, key, bins)
    try:
        for case in (c for c in CASES if c.user == key):
            for module in prefix.modules:
                before = len(check.failures)
                run_case(check, prefix, case, module, image, expected)
                outcomes[case.name, module.tree] = len(check.failures) == before
    finally:
        prefix.remove()
    return check, outcomes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bins", nargs="+", required=True, metavar="BIN",
                        help="the bin folders of the build trees: the x64 and the x86 one, or the arm64 one")
    parser.add_argument("--work", required=True, help="a folder for the prefixes and the image; removed at the end")
    args = parser.parse_args()
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    missing = [name for name in [*CODE_PAGES, "en_US.UTF-8"] if name.lower().replace("utf-8", "utf8") not in installed]
    if missing:
        # Wine would find no file named outside ASCII in them.
        sys.exit("locales not installed: %s (scripts/setup.sh installs them)" % " ".join(missing))
    bins = {module.tree: os.path.abspath(folder) for folder in args.bins for module in MODULES
            if os.path.isfile(os.path.join(folder, module.file))}
    modules = [module for module in MODULES if module.tree in bins]
    if len(modules) != len(args.bins) or len({module.runner == ARM64_WINE for module in modules}) != 1:
        sys.exit("give the bin folders of the x64 and the x86 tree, or of the arm64 tree")
    args.work = os.path.abspath(args.work)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    pixels = os.urandom(WIDTH * HEIGHT * 3)
    image = os.path.join(args.work, "Sunset.ppm")
    with open(image, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + pixels)
    expected = expected_file(pixels)
    with ThreadPoolExecutor(len(USERS)) as pool:
        results = list(pool.map(lambda key: run_user(key, args, bins, image, expected), USERS))
    outcomes = dict(item for _, seen in results for item in seen.items())
    for case in CASES:
        print("%-45s %s" % (case.name, "  ".join("%s %s" % (module.tree, "ok" if outcomes[case.name, module.tree]
                                                                      else "FAIL") for module in modules)))
    passed = sum(check.passed for check, _ in results)
    failed = sum(len(check.failures) for check, _ in results)
    shutil.rmtree(args.work, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
