#!/usr/bin/python3
"""The installer that scripts/package.sh makes, as a user and an administrator run it.

Each case runs silently in a fresh Wine prefix of its own, all at the same time: two hosts
registered, one in each registry view; a module held open by another process; an upgrade over
another version and a second run; the silent uninstall; the folders it makes above the shared
folder, removed by the uninstaller only when it made them and they are empty; and installs in
other display languages. No host on an x64 and on an ARM64 machine, silently and then through the pages. Two
more go through the pages: one for a user whose name the ANSI code page cannot write, one with
hosts whose programs are of each machine the installer tells apart and others that no module
fits, after a silent run with only the latter.
"""
import argparse
import collections
import functools
import ntpath
import os
import re
import shutil
import subprocess
import struct
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

from package_check import MODULES, ROOT, check_export, make_package, make_prefix
from host_check import Check

WINE64 = "/usr/lib/wine/wine64"
WINE32 = "/usr/lib/wine/wine"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
ENTRY = UNINSTALL + r"\LumivastExportPlugin"
INSTDIR = r"C:\Program Files\Lumivast Export Plug-in"
UNINSTALLER = INSTDIR + r"\uninstall.exe"
RECORD = INSTDIR + r"\installed-files.ini"
# A registered Photoshop: registry key, view, program folder (ApplicationPath), plug-ins folder
# when it names one (PluginPath), and its Photoshop.exe: the build tree whose stand-in program it
# is, or one of the faulty programs below, or None for none.
Host = collections.namedtuple("Host", "key view folder plugins program")
# A 64-bit host that names its plug-ins folder, a 32-bit one that names only its program folder.
HOST64 = Host("70.0", "64", r"C:\Program Files\Adobe\Adobe Photoshop 2019",
              r"C:\Program Files\Adobe\Adobe Photoshop 2019\Plug-ins", "x64")
HOST32 = Host("60.0", "32", "C:\\Program Files (x86)\\Adobe\\Adobe Photoshop CS6\\", None, "x86")
TARGET64 = r"C:\Program Files\Adobe\Adobe Photoshop 2019\Plug-ins\Lumivast\Lumivast4_PH6_x64.8be"
TARGET32 = r"C:\Program Files (x86)\Adobe\Adobe Photoshop CS6\Plug-ins\Lumivast\Lumivast3_PH6_x86.8be"
SHARED64 = r"C:\Program Files\Common Files\Adobe\Plug-Ins\CC\Lumivast\Lumivast4_PH6_x64.8be"
SHAREDARM64 = r"C:\Program Files\Common Files\Adobe\Plug-Ins\CC\Lumivast\Lumivast4_PH6_arm64.8be"
# Without any host, by the native processor as the machine-wide PROCESSOR_ARCHITECTURE reports
# it (under Wine on x86-64, IsWow64Process2 answers x64 whatever a test sets): the modules in the
# shared folder, and what the hosts page and the last page say about them.
NO_HOST = {
    "AMD64": ([(SHARED64, "x64")],
              "The installer puts the 64-bit module into the shared plug-ins folder that current 64-bit Photoshop "
              "versions read when they start:",
              "No Photoshop is registered on this computer, so the 64-bit module went into the shared plug-ins folder "
              "that current 64-bit Photoshop versions read."),
    "ARM64": ([(SHARED64, "x64"), (SHAREDARM64, "arm64")],
              "This computer has an ARM64 processor, on which ARM64 Photoshop runs natively and 64-bit Photoshop under "
              "emulation. So the installer puts both modules side by side into the shared plug-ins folder that current "
              "Photoshop versions read when they start; each Photoshop loads the one for its own processor and passes "
              "over the other:",
              "No Photoshop is registered on this computer, which has an ARM64 processor, so the 64-bit module and the "
              "ARM64 module went side by side into the shared plug-ins folder that current Photoshop versions read: "
              "ARM64 Photoshop loads the ARM64 module, 64-bit Photoshop under emulation the 64-bit one."),
}
MACHINE_ENVIRONMENT = r"HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment"


def machine_set(machine):
    def change(data):
        data = bytearray(data)
        struct.pack_into("<H", data, struct.unpack_from("<I", data, 0x3C)[0] + 4, machine)
        return bytes(data)
    return change


def header_offset(offset):
    def change(data):
        return data[:0x3C] + struct.pack("<I", offset) + data[0x40:]
    return change


def cut_in_machine_field(data):
    return data[:struct.unpack_from("<I", data, 0x3C)[0] + 5]


def no_pe_signature(data):
    offset = struct.unpack_from("<I", data, 0x3C)[0]
    return data[:offset] + b"NE" + data[offset + 2:]


# Programs that no module fits, made from the x64 stand-in: other machines, and files whose
# header cannot be read (cut short, offsets past the end or beyond what a signed number holds).
FAULTY = {
    "ARM (0x01C4)": machine_set(0x01C4),
    "ARM64EC (0xA641)": machine_set(0xA641),
    "Itanium (0x0200)": machine_set(0x0200),
    "cut after the DOS header": lambda data: data[:0x40],
    "cut in the machine field": cut_in_machine_field,
    "PE header offset 0xFFFFFFF0": header_offset(0xFFFFFFF0),
    "PE header offset 0x7FFFFFF0": header_offset(0x7FFFFFF0),
    "no PE signature": no_pe_signature,
    "two bytes MZ": lambda data: b"MZ",
    "a text file": lambda data: b"@echo off\r\nrem not a program\r\n",
}


def program(build_root, kind):
    """The bytes of a stand-in Photoshop.exe: a real program of the build tree's machine (the
    tree's HoldFile.exe), a faulty one, or None for no file."""
    if kind is None:
        return None
    data = open(os.path.join(build_root, "x64" if kind in FAULTY else kind, "bin", "HoldFile.exe"), "rb").read()
    return FAULTY[kind](data) if kind in FAULTY else data


# A host of each machine that a module fits, in the registry view of the other bitness where
# there is one: the view does not decide. Then hosts whose program no module fits, and one whose
# key names no program folder. Each with the module it gets, or None.
MACHINE_HOSTS = [
    (Host("80.0", "64", r"C:\Program Files\Adobe\Photoshop ARM64", None, "arm64"), "arm64"),
    (Host("81.0", "32", r"C:\Program Files\Adobe\Photoshop x64", None, "x64"), "x64"),
    (Host("82.0", "64", r"C:\Program Files (x86)\Adobe\Photoshop x86", None, "x86"), "x86"),
    (Host("83.0", "64", None, r"C:\Program Files\Adobe\Photoshop without a program folder\Plug-ins", None), None),
    (Host("84.0", "64", r"C:\Program Files\Adobe\Photoshop without its program", None, None), None),
] + [(Host("%d.0" % (90 + i), "64", r"C:\Program Files\Adobe\Photoshop " + kind, None, kind), None)
     for i, kind in enumerate(FAULTY)]
CHOICES = {"arm64": "ARM64 Photoshop (%s): the ARM64 module, which starts Lumivast 4",
           "x64": "64-bit Photoshop (%s): the 64-bit module, which starts Lumivast 4",
           "x86": "32-bit Photoshop (%s): the 32-bit module, which starts Lumivast 3"}
UNSUPPORTED = ("Photoshop (%s): no module. Its program %s is missing, cannot be read or is not an x64, x86 or "
               "ARM64 program: not a Photoshop this plug-in supports.")
NO_PROGRAM = ("Photoshop (%s): no module. Its registry key names no program folder (ApplicationPath), so it is "
              "not known which module it needs.")

# Display languages (Wine's LC_MESSAGES) after an English installation, and the language each
# installation must pick: Greek is none of the installer's, Spain's Spanish (0x0C0A) gets the
# installer's Spanish (1034), Norwegian Nynorsk (0x0814) its Norwegian Bokmål (1044).
LANGUAGES = (("el_GR.UTF-8", "1033"), ("es_ES.UTF-8", "1034"), ("de_DE.UTF-8", "1031"), ("cs_CZ.UTF-8", "1029"),
             ("pl_PL.UTF-8", "1045"), ("hu_HU.UTF-8", "1038"), ("tr_TR.UTF-8", "1055"), ("uk_UA.UTF-8", "1058"),
             ("nl_NL.UTF-8", "1043"), ("sv_SE.UTF-8", "1053"), ("da_DK.UTF-8", "1030"), ("nb_NO.UTF-8", "1044"),
             ("nn_NO.UTF-8", "1044"), ("fi_FI.UTF-8", "1035"), ("ja_JP.UTF-8", "1041"))


class Prefix:
    """A Wine prefix made for one case, and what the case does and reads in it; for a user of
    that name when one is given (Wine names the profile folder after USER), in code page 1252."""

    def __init__(self, folder, build_root, user=None):
        self.path = os.path.join(folder, "prefix")
        shutil.rmtree(self.path, ignore_errors=True)
        self.env = dict(os.environ, WINEPREFIX=self.path, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        if user:
            self.env.update(USER=user, LC_ALL="C.UTF-8")
        make_prefix(self.path, build_root)
        # One server for all the case's programs: each one starts in a fraction of the time.
        self.server("-p")

    def server(self, *options):
        subprocess.run(["/usr/lib/wine/wineserver", *options], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def linux(self, windows):
        """A path on drive C: of the prefix."""
        assert windows[:3].upper() == "C:\\", windows
        return os.path.join(self.path, "drive_c", *windows[3:].split("\\"))

    def run(self, runner, *command, env=None):
        """The program's exit code and output. The output goes through files: Wine's own
        processes, which stay with the server, would hold a pipe open."""
        # Wine writes its own messages (reg's, for a key that is missing) in the console's code
        # page of the machine's language, which need not be UTF-8.
        with tempfile.TemporaryFile("w+", errors="replace") as out, \
                tempfile.TemporaryFile("w+", errors="replace") as err:
            code = subprocess.run([runner, *command], env=env or self.env, stdout=out, stderr=err, timeout=300).returncode
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(command, code, out.read(), err.read())

    def uninstall(self, *command):
        """The uninstaller goes on from a copy of itself: this waits for every process of the
        prefix, under a server that ends with the last one."""
        self.server("-k")
        done = self.run(WINE32, *command)
        self.server("-w")
        self.server("-p")
        return done

    def register(self, host, program=None):
        """The host's registry key, and its program and plug-ins folder as its installation made
        them; program is the bytes of its Photoshop.exe."""
        key = r"HKLM\SOFTWARE\Adobe\Photoshop" + "\\" + host.key
        os.makedirs(self.linux(plugins_folder(host)))
        for name, value in (("ApplicationPath", host.folder), ("PluginPath", host.plugins)):
            if value:
                self.set_value(key, name, value, host.view)
        if program is not None:
            open(self.linux(ntpath.join(host.folder, "Photoshop.exe")), "wb").write(program)

    def set_value(self, key, name, value, view="64"):
        """A value of the case's set-up, read back. Under load a reg of Wine's now and then ends
        without writing it; it is set once more then, and the case stops when it never holds."""
        for attempt in range(3):
            done = self.run(WINE64, "reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/reg:" + view, "/f")
            if (self.values(key, view) or {}).get(name) == value:
                return
            print("set-up: %s\\%s not set (reg add: exit %d, %s); once more" % (key, name, done.returncode,
                                                                               done.stderr.strip()))
        raise RuntimeError("reg add %s\\%s never held" % (key, name))

    def values(self, key, bits="64"):
        """A registry key's values as {name: text}, or None when the key is missing."""
        done = self.run(WINE64, "reg", "query", key, "/reg:" + bits)
        if done.returncode != 0:
            return None
        return {m.group(1): m.group(3) for m in re.finditer(r"^ {4}(\S.*?) {4}(REG_\w+) {4}(.*)$", done.stdout, re.M)}

    def our_entries(self):
        """Every key under Uninstall, in either view, whose display name is ours."""
        found = []
        for bits in ("64", "32"):
            listing = self.run(WINE64, "reg", "query", UNINSTALL, "/s", "/reg:" + bits).stdout
            for block in re.split(r"\n(?=HKEY_)", listing):
                if re.search(r"^ {4}DisplayName {4}REG_SZ {4}Lumivast", block, re.M):
                    found.append(block.splitlines()[0])
        return found

    def files(self):
        """Every folder (None) and file (its bytes) under both Program Files folders."""
        found = {}
        for top in ("Program Files", "Program Files (x86)"):
            base = os.path.join(self.path, "drive_c", top)
            for folder, folders, names in os.walk(base):
                for name in folders:
                    found[os.path.relpath(os.path.join(folder, name), base + "/..")] = None
                for name in names:
                    found[os.path.relpath(os.path.join(folder, name), base + "/..")] = open(os.path.join(folder, name), "rb").read()
        return found

    def relative(self, windows):
        return os.path.relpath(self.linux(windows), os.path.join(self.path, "drive_c"))


def plugins_folder(host):
    return host.plugins or ntpath.join(host.folder, "Plug-ins")


def target(host, tree):
    """Where the installer puts the module of the build tree for the host."""
    module, = [module for _, each, module, _, _ in MODULES if each == tree]
    return ntpath.join(plugins_folder(host), "Lumivast", module)


class Case:
    def __init__(self, args, user=None):
        self.args = args
        self.check = Check()
        self.prefix = Prefix(args.work, args.build_root, user)
        self.modules = {tree: open(os.path.join(args.build_root, tree, "bin", module), "rb").read()
                        for _, tree, module, _, _ in MODULES}

    def register(self, *hosts):
        for host in hosts:
            self.prefix.register(host, program(self.args.build_root, host.program))

    def install(self, setup=None, env=None):
        return self.prefix.run(WINE32, setup or self.args.setup, "/S", env=env).returncode

    def report_machine(self, machine):
        """The machine-wide PROCESSOR_ARCHITECTURE, which Wine writes anew when the prefix's server
        starts: set for the server running now, and read back."""
        self.prefix.set_value(MACHINE_ENVIRONMENT, "PROCESSOR_ARCHITECTURE", machine)

    def click_through(self, env=None):
        """The installation through its pages, each page's default button pressed: the exit code
        and output, and the texts of each page."""
        clicker = os.path.join(self.args.build_root, "x64", "bin", "PageClicker.exe")
        done = self.prefix.run(WINE64, clicker, "Z:" + self.args.setup.replace("/", "\\"), env=env)
        return done, done.stdout.split("== page\n")

    def in_language(self, locale):
        """The environment of a user whose display language is the locale's."""
        env = dict(self.prefix.env, LC_MESSAGES=locale)
        env.pop("LC_ALL", None)
        return env

    def expect_new_files(self, before, expected, what):
        """The files that appeared are exactly the expected ones, with the expected bytes."""
        after = self.prefix.files()
        added = {name: data for name, data in after.items() if name not in before and data is not None}
        wanted = {self.prefix.relative(path): data for path, data in expected.items()}
        self.check.expect(what, {k: v for k, v in added.items() if k in wanted} == wanted and set(added) == set(wanted),
                          "added %s, expected %s" % (sorted(added), sorted(wanted)))

    def expect_entry(self, version, modules):
        """One entry of ours in the list of programs, for the version and at least the size of
        the modules installed."""
        entry = self.prefix.values(ENTRY) or {}
        size = int(entry.get("EstimatedSize", "0"), 16)
        self.check.expect("the list of programs has one entry of ours", self.prefix.our_entries() == [ENTRY.replace(
            "HKLM", "HKEY_LOCAL_MACHINE")], repr(self.prefix.our_entries()))
        self.check.expect("the entry names the program, version %s, the publisher and the size" % version,
                          entry.get("DisplayName") == "Lumivast export plug-in for Adobe Photoshop"
                          and entry.get("DisplayVersion") == version and entry.get("Publisher") == "Lumivast"
                          and sum(len(self.modules[tree]) for tree in modules) // 1024 < size < 4096, repr(entry))
        self.check.expect("the entry's quiet uninstall command runs the uninstaller with /S",
                          entry.get("QuietUninstallString") == '"%s" /S' % UNINSTALLER
                          and entry.get("UninstallString") == '"%s"' % UNINSTALLER
                          and os.path.isfile(self.prefix.linux(UNINSTALLER)), repr(entry))
        return entry


def installed(case, targets):
    """The module of each target's build tree, and the uninstaller with its record."""
    files = {path: case.modules[tree] for path, tree in targets}
    files[UNINSTALLER] = case.prefix.files().get(case.prefix.relative(UNINSTALLER))
    files[RECORD] = case.prefix.files().get(case.prefix.relative(RECORD))
    return files


def two_hosts(case):
    case.register(HOST64, HOST32)
    before = case.prefix.files()
    case.check.expect("a silent installation exits with 0", case.install() == 0)
    case.expect_new_files(before, installed(case, [(TARGET64, "x64"), (TARGET32, "x86")]),
                          "each host's Lumivast folder gets the build's module of its bitness, and nothing else changes")
    case.expect_entry(case.args.version, ("x64", "x86"))
    os.environ.update(case.prefix.env)
    work = os.path.join(case.args.work, "export")
    os.makedirs(work)
    check_export(case.check, {"x64": TARGET64, "x86": TARGET32}, case.args.build_root, work)


def no_host(case, machine):
    """Without any host, on the machine that NO_HOST names: silently, the shared folder gets the
    machine's modules and the uninstaller removes them; then through the pages in English, which
    name them and say why."""
    targets, hosts_text, finish_text = NO_HOST[machine]
    case.report_machine(machine)
    before = case.prefix.files()
    case.check.expect("a silent installation exits with 0", case.install() == 0)
    case.expect_new_files(before, installed(case, targets),
                          "the shared folder gets the modules %s, and nothing else changes" % [t for _, t in targets])
    case.expect_entry(case.args.version, [tree for _, tree in targets])
    done = case.prefix.uninstall(UNINSTALLER, "/S")
    left = case.prefix.files()
    case.check.expect("the silent uninstall removes the modules, the folders it made for them and itself",
                      done.returncode == 0 and left == before, repr(sorted(set(left) ^ set(before))))
    case.report_machine(machine)
    done, pages = case.click_through(case.in_language("en_US.UTF-8"))
    case.check.expect("the installation through its pages exits with 0", done.returncode == 0,
                      "%d %r" % (done.returncode, done.stdout))
    hosts_page = next((page.splitlines() for page in pages if "Photoshop on this computer" in page), [])
    finish = pages[-1].splitlines()
    for what, page, text in (("hosts page", hosts_page, hosts_text), ("last page", finish, finish_text)):
        case.check.expect("the %s names the modules of the shared folder and says why" % what,
                          text in page and all(path in page for path, _ in targets), repr(page))
    case.expect_new_files(before, installed(case, targets), "through the pages, the same modules")


def shared_folders(case):
    """The shared folder's parents: of those the installer makes, the uninstaller removes each once
    it is empty, and keeps the Plug-Ins folder that was there before and a folder holding a file
    of the user's."""
    made = ntpath.dirname(ntpath.dirname(SHARED64))
    os.makedirs(case.prefix.linux(ntpath.dirname(made)))
    before = case.prefix.files()
    case.check.expect("a silent installation exits with 0", case.install() == 0)
    case.check.expect("the installer makes the CC folder below the Plug-Ins folder that was there",
                      case.prefix.relative(made) in case.prefix.files() and case.prefix.relative(made) not in before)
    done = case.prefix.uninstall(UNINSTALLER, "/S")
    left = case.prefix.files()
    case.check.expect("the uninstall removes the folders it made and keeps the one that was there", done.returncode == 0
                      and left == before, repr(sorted(set(left) ^ set(before))))
    case.check.expect("installed again, a silent installation exits with 0", case.install() == 0)
    notes = made + r"\notes.txt"
    open(case.prefix.linux(notes), "wb").write(b"the user's own notes")
    done = case.prefix.uninstall(UNINSTALLER, "/S")
    left = case.prefix.files()
    kept = dict(before, **{case.prefix.relative(made): None, case.prefix.relative(notes): b"the user's own notes"})
    case.check.expect("a folder it made that holds a file of the user's stays, with the file", done.returncode == 0
                      and left == kept, repr(sorted(set(left) ^ set(kept))))


def held_module(case):
    case.register(HOST64, HOST32)
    old = case.prefix.linux(TARGET32)
    os.makedirs(os.path.dirname(old))
    open(old, "wb").write(b"the module of an earlier installation")
    before = case.prefix.files()
    holder = subprocess.Popen([WINE64, os.path.join(case.args.build_root, "x64", "bin", "HoldFile.exe"), TARGET32],
                              env=case.prefix.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True)
    held = holder.stdout.readline() == "held\n"
    code = case.install()
    holder.stdin.close()
    holder.wait(timeout=60)
    case.check.expect("the module is held while the installer runs", held)
    case.check.expect("the installation exits with a code other than 0", code != 0, str(code))
    after = case.prefix.files()
    case.check.expect("every file stays as it was, the other host's module is not installed either", after == before,
                      repr(sorted(set(after) ^ set(before))))
    case.check.expect("no entry in the list of programs", case.prefix.our_entries() == [])
    case.check.expect("once the module is free, the same installer installs", case.install() == 0
                      and open(old, "rb").read() == case.modules["x86"])


def older_installer(case):
    """The same installer for version 0.9, with modules of other bytes."""
    folder = tempfile.mkdtemp(dir=case.args.work)
    defines = []
    for _, tree, module, _, _ in MODULES:
        os.makedirs(os.path.join(folder, tree))
        open(os.path.join(folder, tree, module), "wb").write(case.modules[tree] + b"an older build")
        defines.append("-DMODULES%s=%s" % (DEFINES[tree], os.path.join(folder, tree)))
    setup = os.path.join(folder, "setup-0.9.exe")
    subprocess.run(["makensis", "-WX", "-V2", "-DVERSION=0.9", *defines, "-DOUTFILE=" + setup,
                    os.path.join(ROOT, "package", "Installer.nsi")], check=True)
    return setup


DEFINES = {"x64": "64", "x86": "32", "arm64": "ARM64"}


def upgrade(case):
    case.register(HOST64, HOST32)
    before = case.prefix.files()
    case.check.expect("version 0.9 installs", case.install(older_installer(case)) == 0)
    case.check.expect("version 0.9 is in the list of programs", (case.prefix.values(ENTRY) or {}).get("DisplayVersion") == "0.9")
    case.check.expect("the newer version installs over it", case.install() == 0)
    case.expect_new_files(before, installed(case, [(TARGET64, "x64"), (TARGET32, "x86")]),
                          "the newer modules replace the older ones in the same places, and nothing else is left")
    entry = case.expect_entry(case.args.version, ("x64", "x86"))
    state = case.prefix.files()
    case.check.expect("the same installer run again exits with 0", case.install() == 0)
    case.check.expect("and changes no file and no value of the entry",
                      case.prefix.files() == state and case.prefix.values(ENTRY) == entry and case.prefix.our_entries() == [
                          ENTRY.replace("HKLM", "HKEY_LOCAL_MACHINE")])


def uninstall(case):
    case.register(HOST64, HOST32)
    theirs = case.prefix.linux(r"C:\Program Files\Adobe\Adobe Photoshop 2019\Plug-ins\Other Plug-in.8be")
    open(theirs, "wb").write(b"someone else's plug-in")
    before = case.prefix.files()
    case.check.expect("a silent installation exits with 0", case.install() == 0)
    notes = ntpath.dirname(TARGET64) + r"\notes.txt"
    open(case.prefix.linux(notes), "wb").write(b"the user's own notes beside the module")
    command = re.fullmatch(r'"([^"]+)" (/S)', (case.prefix.values(ENTRY) or {}).get("QuietUninstallString", ""))
    case.check.expect("the entry has a quiet uninstall command", command is not None)
    if command:
        case.check.expect("the quiet uninstall exits with 0", case.prefix.uninstall(*command.groups()).returncode == 0)
    after = case.prefix.files()
    left = dict(before, **{case.prefix.relative(ntpath.dirname(TARGET64)): None,
                           case.prefix.relative(notes): b"the user's own notes beside the module"})
    case.check.expect("only what the installer put there is gone: the other files and the folder holding one stay",
                      after == left, repr(sorted(set(after) ^ set(left))))
    case.check.expect("the entry is gone", case.prefix.values(ENTRY) is None and case.prefix.our_entries() == [])


def languages(case):
    case.register(HOST64, HOST32)
    before = case.prefix.files()
    case.check.expect("a silent installation in English exits with 0", case.install(env=case.in_language("en_US.UTF-8")) == 0)
    case.expect_new_files(before, installed(case, [(TARGET64, "x64"), (TARGET32, "x86")]),
                          "the English installation puts each host's module in place")
    english = case.expect_entry(case.args.version, ("x64", "x86"))
    case.check.expect("it records English (1033) for the uninstaller", english.get("Installer Language") == "1033",
                      repr(english))
    files = case.prefix.files()
    for locale, language in LANGUAGES:
        case.check.expect("a silent installation under LC_MESSAGES=%s exits with 0" % locale,
                          case.install(env=case.in_language(locale)) == 0)
        entry = case.prefix.values(ENTRY) or {}
        case.check.expect("it records the language %s" % language, entry.get("Installer Language") == language, repr(entry))
        case.check.expect("every file, the uninstaller and its list included, is as the English installation left it",
                          case.prefix.files() == files, repr(sorted(set(case.prefix.files()) ^ set(files))))
        case.check.expect("the entry is the English one but for the language",
                          dict(entry, **{"Installer Language": "1033"}) == english, repr(entry))
    done = case.prefix.uninstall(UNINSTALLER, "/S")
    case.check.expect("the uninstaller in %s removes everything" % LANGUAGES[-1][0],
                      done.returncode == 0 and case.prefix.files() == before and case.prefix.values(ENTRY) is None,
                      repr(sorted(set(case.prefix.files()) ^ set(before))))


def user_name(case):
    """The last page looks for each Lumivast's Plugin.ini in the profile folder of a user whose
    name is outside the code page: it finds the one of Lumivast 4 and names the missing one of
    Lumivast 3 as it is; then the uninstaller removes everything it installed."""
    case.register(HOST64, HOST32)
    profile = "C:\\users\\" + case.prefix.env["USER"]
    os.makedirs(case.prefix.linux(profile + "\\Lumivast 4"))
    open(case.prefix.linux(profile + "\\Lumivast 4\\Plugin.ini"), "wb").write(
        b"[General]\r\nApplicationPath=C:\\Program Files\\Lumivast 4\r\n")
    before = case.prefix.files()
    done, pages = case.click_through()
    finish = pages[-1]
    case.check.expect("the installation through its pages exits with 0", done.returncode == 0,
                      "%d %r" % (done.returncode, done.stdout))
    case.check.expect("the last page says the plug-in is installed", "The plug-in is installed as:" in finish, finish)
    case.check.expect("it finds the Plugin.ini of Lumivast 4", "Lumivast 4 is not installed for you" not in finish, finish)
    case.check.expect("it names the missing Plugin.ini of Lumivast 3 in the user's profile",
                      "Lumivast 3 is not installed for you: %s\\Lumivast 3\\Plugin.ini is missing." % profile in finish,
                      finish)
    case.expect_new_files(before, installed(case, [(TARGET64, "x64"), (TARGET32, "x86")]),
                          "each host's Lumivast folder gets the build's module of its bitness, and nothing else changes")
    command = re.fullmatch(r'"([^"]+)" (/S)', (case.prefix.values(ENTRY) or {}).get("QuietUninstallString", ""))
    case.check.expect("the entry has a quiet uninstall command", command is not None)
    if command:
        case.check.expect("the quiet uninstall exits with 0", case.prefix.uninstall(*command.groups()).returncode == 0)
    after = case.prefix.files()
    case.check.expect("the uninstaller removes everything it installed", after == before,
                      repr(sorted(set(after) ^ set(before))))
    case.check.expect("the entry is gone", case.prefix.values(ENTRY) is None and case.prefix.our_entries() == [])


def host_line(host, tree):
    if tree:
        return CHOICES[tree] % host.key
    if host.folder is None:
        return NO_PROGRAM % host.key
    return UNSUPPORTED % (host.key, ntpath.join(host.folder, "Photoshop.exe"))


def machines(case):
    """With only hosts that no module fits, a silent installation stops and changes nothing. With
    a host of each machine besides, through the pages in English: each host's line says which
    module it gets, or why none."""
    case.register(*[host for host, tree in MACHINE_HOSTS if not tree])
    before = case.prefix.files()
    case.check.expect("with only hosts that no module fits, a silent installation exits with 2", case.install() == 2)
    case.check.expect("and changes no file", case.prefix.files() == before,
                      repr(sorted(set(case.prefix.files()) ^ set(before))))
    case.check.expect("no entry in the list of programs", case.prefix.our_entries() == [])
    case.register(*[host for host, tree in MACHINE_HOSTS if tree])
    before = case.prefix.files()
    done, pages = case.click_through(case.in_language("en_US.UTF-8"))
    case.check.expect("the installation through its pages exits with 0", done.returncode == 0,
                      "%d %r" % (done.returncode, done.stdout))
    pages = [page.splitlines() for page in pages]
    hosts_page = next((page for page in pages if "Photoshop on this computer" in page), [])
    for host, tree in MACHINE_HOSTS:
        line = host_line(host, tree)
        case.check.expect("the hosts page shows: " + line, line in hosts_page, repr(hosts_page))
    case.expect_new_files(before, installed(case, [(target(host, tree), tree) for host, tree in MACHINE_HOSTS if tree]),
                          "each host gets the module of its program's machine, the others nothing")
    case.expect_entry(case.args.version, ("arm64", "x64", "x86"))


CASES = {"two-hosts": two_hosts, "no-host": functools.partial(no_host, machine="AMD64"),
         "no-host-arm64": functools.partial(no_host, machine="ARM64"), "held-module": held_module, "upgrade": upgrade,
         "uninstall": uninstall, "shared-folders": shared_folders, "languages": languages, "user-name": user_name,
         "machines": machines}
# The cases run for a user of their own: a Chinese name, which code page 1252 cannot write.
CASE_USERS = {"user-name": "王小明"}


def run_case(args):
    case = Case(args, CASE_USERS.get(args.case))
    try:
        CASES[args.case](case)
    finally:
        case.prefix.server("-k")
    print("%d passed, %d failed" % (case.check.passed, len(case.check.failures)))
    if not case.check.failures:
        shutil.rmtree(args.work)
    return 1 if case.check.failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-root", default=os.environ.get("LUMIVAST_BUILD_ROOT", os.path.join(ROOT, "build")))
    parser.add_argument("--case", choices=sorted(CASES), help="run one case (with --setup, --version and --work)")
    parser.add_argument("--setup")
    parser.add_argument("--version")
    parser.add_argument("--work")
    args = parser.parse_args()
    args.build_root = os.path.abspath(args.build_root)
    if args.case:
        return run_case(args)
    setup = make_package(args.build_root)[1]
    subprocess.run([os.path.join(ROOT, "scripts", "build.sh"), "HoldFile", "PageClicker"], check=True,
                   stdout=subprocess.DEVNULL)
    version = re.fullmatch(r"lumivast-export-plugin-(.+)-setup\.exe", os.path.basename(setup)).group(1)
    work = os.path.join(args.build_root, "testdata", "InstallerCheck")
    shutil.rmtree(work, ignore_errors=True)

    def one(name):
        start = time.monotonic()
        done = subprocess.run([sys.executable, "-B", __file__, "--build-root", args.build_root, "--case", name,
                               "--setup", setup, "--version", version, "--work", os.path.join(work, name)],
                              capture_output=True, text=True)
        return done, time.monotonic() - start

    with ThreadPoolExecutor(len(CASES)) as pool:
        results = list(pool.map(one, CASES))
    for name, (done, seconds) in zip(CASES, results):
        print("-- %s (%.0f s): %s" % (name, seconds, done.stdout.strip().replace("\n", "\n   ")))
        if done.stderr:
            print("   " + done.stderr.strip().replace("\n", "\n   "))
    return 1 if any(done.returncode for done, _ in results) else 0


if __name__ == "__main__":
    sys.exit(main())
