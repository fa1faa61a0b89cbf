#!/usr/bin/python3
"""Documents at the host's limits through the module: files past 4 GiB and past 2 GiB, rows
of 300000 pixels and 300000 rows.

LimitsHost.exe serves every pixel from its place, so that no image sits in memory, and then
reads the written file back block by block and compares every byte with what follows from the
same places; it also checks that the requests follow one another within the host's maxData,
counts them, and checks each progress call. Each export runs in a process of its own, so that
the peak working set it reports is that export's: the one of the 4.5 GB export must stay within
32 MiB of the one of a 1 MP export, as the benchmark measures it (the module holds two bands of
at most 12 MiB, and the host one request of at most its 16 MiB, at any size of image).

The files go into a folder of their own in /dev/shm when memory has room for the case's file,
else into the build tree, and are removed after each case, also when it fails.
"""
import collections
import fcntl
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "lumivast-host",
                                "scripts"))
from wine_host import check_arguments, require_prefix, run_host, windows_path  # noqa: E402

MIB = 1 << 20
GIB = 1 << 30
MOST_GROWTH = 32 * MIB
# What the host offers for one request, and the most file bytes the module converts for one.
HOST_MAX_DATA = 16 * MIB
BAND_OUTPUT = 12 * MIB
# Left free in memory beside a file in /dev/shm, for the other work on the machine.
MEMORY_MARGIN = 2 * GIB
RAM_FOLDER = "/dev/shm"
# Held by the run that has a file in memory.
MEMORY_LOCK = os.path.join(tempfile.gettempdir(), "lumivast-limits-memory.lock")

Case = collections.namedtuple("Case", "name color depth planes width height timeout")
CASES = [
    Case("1 MP", "rgb", 8, 3, 1000, 1000, 120),
    Case("past 4 GiB", "rgb", 8, 3, 30000, 25000, 400),
    Case("float past 2 GiB", "rgb", 32, 4, 20000, 9000, 300),
    Case("widest gray 16", "gray", 16, 1, 300000, 4, 120),
    Case("widest RGB 8", "rgb", 8, 3, 300000, 4, 120),
    Case("tallest", "gray", 8, 2, 5, 300000, 300),
]
SMALL, LARGE = "1 MP", "past 4 GiB"


def describe(case):
    kind = ("RGB" if case.color == "rgb" else "gray") + (" float" if case.depth == 32 else f" {case.depth}-bit")
    extra = case.planes - (3 if case.color == "rgb" else 1)
    return f"{case.width} x {case.height} {kind}" + (f" +{extra}" if extra else "")


def file_bytes(case):
    floats = case.depth == 32
    header = f"{'PF' if floats else 'P6'}\n{case.width}\n{case.height}\n{'-1.0000' if floats else '65535'}\n"
    return len(header) + case.width * case.height * (12 if floats else 6)


def available_memory():
    with open("/proc/meminfo") as info:
        for line in info:
            if line.startswith("MemAvailable:"):
                return int(line.split()[1]) * 1024
    return 0


def own_ram_folder(module):
    return os.path.join(RAM_FOLDER, f"lumivast-limits-{module}-")


def remove_stale_ram_folders(module):
    """Folders of earlier runs that were killed before they could clean up."""
    for folder in glob.glob(own_ram_folder(module) + "*"):
        pid = folder.rsplit("-", 1)[1]
        if pid.isdigit() and not os.path.exists(f"/proc/{pid}"):
            shutil.rmtree(folder, ignore_errors=True)


def pick_folder(args, needed, lock):
    """In memory when it has room for the file and the margin and no other run of this check
    (another tree's, at the same time) has a file there, else in the build tree: the room seen
    is not held, so two files at once could fill it. Memory stays taken while the lock is open."""
    if os.path.isdir(RAM_FOLDER):
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return os.path.join(args.work, "temp"), "disk"
        room = min(shutil.disk_usage(RAM_FOLDER).free, available_memory())
        if room >= needed + MEMORY_MARGIN:
            return own_ram_folder(args.module) + str(os.getpid()), "memory"
    return os.path.join(args.work, "temp"), "disk"


def run_case(case, args, folder):
    """LimitsHost's key=value lines for the case."""
    command = [args.runner, os.path.join(args.bin, "LimitsHost.exe"),
               "--module", windows_path(os.path.join(args.bin, args.module)), "--color", case.color,
               "--depth", str(case.depth), "--planes", str(case.planes), "--size", f"{case.width}x{case.height}",
               "--temp", windows_path(folder)]
    done = run_host(command, timeout=case.timeout)
    lines = done.stdout.replace("\r", "").splitlines()
    seen = dict(line.split("=", 1) for line in lines if "=" in line)
    seen["exit"] = done.returncode
    seen["stderr"] = done.stderr.strip()
    return seen


def faults_of(case, seen):
    if "module" in seen or "prepare" not in seen:
        return [f"the host could not export (exit {seen['exit']}): {seen.get('module', seen['stderr'])}"]
    faults = []
    start = int(seen.get("start", 1))
    # Without a Plugin.ini in the prefix a complete export ends, only after the file was closed, with
    # the module's message that Lumivast was not found (-30901 where the host gives no buffer).
    not_found = start == -30901 or (start == -30904 and " was not found: " in seen.get("start_meaning", ""))
    if int(seen["prepare"]) != 0 or not (start == 0 or not_found) or (start == 0 and int(seen.get("finish", 1)) != 0):
        faults.append(f"results: prepare {seen['prepare']}, start {seen.get('start')}, finish {seen.get('finish')}")
    if seen.get("check") != "ok":
        faults.append(f"file: {seen.get('check')}")
    elif int(seen.get("bytes_read", -1)) != file_bytes(case):
        faults.append(f"file: {seen.get('bytes_read')} bytes read, {file_bytes(case)} expected")
    # A request is as many whole rows as fit the host's maxData and the module's band of output.
    row_in = case.width * case.planes * case.depth // 8
    row_out = case.width * (12 if case.depth == 32 else 6)
    rows = max(1, min(case.height, HOST_MAX_DATA // row_in, BAND_OUTPUT // row_out))
    requests = -(-case.height // rows)
    if seen.get("request_fault"):
        faults.append(f"requests: {seen['request_fault']}")
    if int(seen.get("requests", -1)) != requests or int(seen.get("request_rows", -1)) != rows:
        faults.append(f"requests: {seen.get('requests')} of {seen.get('request_rows')} rows, expected {requests} "
                      f"of {rows}")
    if int(seen.get("progress_calls", -1)) != case.height or seen.get("progress_fault"):
        faults.append(f"progress: {seen.get('progress_calls')} calls for {case.height} rows {seen.get('progress_fault', '')}")
    return faults


def check_case(case, args):
    with open(MEMORY_LOCK, "a") as lock:
        folder, where = pick_folder(args, file_bytes(case), lock)
        os.makedirs(folder, exist_ok=True)
        try:
            seen = run_case(case, args, folder)
        except subprocess.TimeoutExpired:
            seen = {"module": f"no end within {case.timeout} s", "exit": None, "stderr": ""}
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    faults = faults_of(case, seen)
    peak = int(seen.get("peak_working_set", 0))
    print(f"{case.name:17} {describe(case):26} {file_bytes(case):>11} bytes in {where:6} "
          f"export {float(seen.get('export_s', 0)):6.2f} s  check {float(seen.get('check_s', 0)):6.2f} s  "
          f"peak working set {peak / MIB:6.2f} MiB  {'FAIL' if faults else 'ok'}", flush=True)
    for fault in faults:
        print("    " + fault)
    return faults, peak


def main():
    args = check_arguments(__doc__.splitlines()[0], "the folder for the files when memory has no room; emptied").parse_args()
    require_prefix()
    # A stop from outside still runs the clean-up of the case in hand.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    remove_stale_ram_folders(args.module)
    shutil.rmtree(args.work, ignore_errors=True)
    failed, peaks = 0, {}
    for case in CASES:
        faults, peaks[case.name] = check_case(case, args)
        failed += bool(faults)
    growth = peaks[LARGE] - peaks[SMALL]
    grown_too_much = not (peaks[LARGE] and peaks[SMALL]) or growth > MOST_GROWTH
    print(f"peak working set, {LARGE} less {SMALL}: {growth / MIB:+.2f} MiB (at most +{MOST_GROWTH / MIB:.2f}): "
          f"{'FAIL' if grown_too_much else 'ok'}")
    failed += grown_too_much
    shutil.rmtree(args.work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
