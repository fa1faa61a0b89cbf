"""Running lumivast-host.exe under Wine and reading what it printed."""
import argparse
import os
import re
import subprocess
import sys

WINE_ENV = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


def require_prefix():
    """The checks run in the prefix that the build made, never in the user's own ~/.wine."""
    if not os.environ.get("WINEPREFIX"):
        sys.exit("WINEPREFIX is not set")


def check_arguments(description, work_help):
    """The command line every check of a build takes: the Wine runner, the bin folder, the
    module and a work folder."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--runner", required=True, help="wine64 or wine, by bitness")
    parser.add_argument("--bin", required=True, help="the build's bin folder")
    parser.add_argument("--module", required=True, help="the module's file name in the bin folder")
    parser.add_argument("--work", required=True, help=work_help)
    return parser


def windows_path(path):
    """A Linux path as Wine's drive Z: shows it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def linux_path(path):
    """A path on drive Z: back as a Linux path."""
    if not path.upper().startswith("Z:"):
        raise ValueError("not on drive Z: " + path)
    return path[2:].replace("\\", "/")


def host_command(runner, bin_folder, module_file, image, *options):
    host = os.path.join(bin_folder, "lumivast-host.exe")
    module = windows_path(os.path.join(bin_folder, module_file))
    return [runner, host, "--module", module, *options, windows_path(image)]


def run_host(command, timeout=120):
    env = dict(os.environ, **WINE_ENV)
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout, env=env)


def selector_results(stdout):
    """Each selector's result as printed: {'Prepare': 0, 'Start': -30901, ...}."""
    return {name: int(code) for name, code in re.findall(r"^(About|Prepare|Start|Finish):\s+(-?\d+) \(", stdout, re.M)}


def selector_meanings(stdout):
    """What each selector's result means as printed; for -30904, the module's own message."""
    return dict(re.findall(r"^(About|Prepare|Start|Finish):\s+-?\d+ \((.*)\)$", stdout, re.M))


def deleted_output_file(stdout):
    """The file that the host reported the module began and deleted again, or None."""
    match = re.search(r"^Output:\s+(.*) \(deleted\)$", stdout, re.M)
    return match.group(1) if match else None


def output_file(stdout):
    """The exported file that the host reported, as a Windows path, or None."""
    match = re.search(r"^Output:\s+(.*) \((\d+) bytes\)$", stdout, re.M)
    return match.group(1) if match else None


def application_started(program, prefix, report):
    """Whether the host's module started the Windows program (its path as the module gave it) in
    the prefix. The module's CreateProcess returns only once the new process has started, so once
    the host has ended such a program is still running, or done and has written its report: none
    can come later. Running, the command line that Wine gives its process names the program."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            command = open("/proc/%s/cmdline" % pid, "rb").read()
            environment = open("/proc/%s/environ" % pid, "rb").read().split(b"\0")
        except OSError:
            continue  # ended meanwhile, or not ours to read
        if program.encode().lower() in command.lower() and b"WINEPREFIX=" + prefix.encode() in environment:
            return True
    return os.path.exists(report)
