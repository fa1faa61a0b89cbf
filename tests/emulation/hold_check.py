#!/usr/bin/python3
"""Runs that overlap on the arm64 root (scripts/arm64-hold.sh), on a root of the check's own.

A run holds the root as the ARM64 tree's ctest does: "start" first, "end" last, or cut short by a
signal to its process group (a Ctrl+C, or the group killed). A tmpfs mounted under the check's root stands for the mounts that the root's programs
need: it must stay while another run holds the root, go with the last run, also one cut short,
and leave no keeper process behind. Every step waits for the event it follows; none sleeps.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HOLD = os.path.join(ROOT, "scripts", "arm64-hold.sh")
# The caller of arm64-hold.sh, as ctest calls it: "start", then "end" when told so. Both are
# children of this shell (were the last command run in its place, its parent would call "end").
RUN = '"$1" start && echo held && read -r step && [ "$step" = end ] && "$1" end; exit'


def gone(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def expect(condition, fault):
    if not condition:
        raise RuntimeError(fault)


def wait_until(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("still waiting after %d s: %s" % (seconds, what))
        time.sleep(0.05)


class Run:
    """A process that holds the root, in a session of its own as a ctest run in a terminal."""

    def __init__(self, tools, env):
        self.process = subprocess.Popen(["bash", "-c", RUN, "run", HOLD], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, env=env, start_new_session=True)
        if self.process.stdout.readline() != "held\n":
            raise RuntimeError("arm64-hold.sh start failed")
        with open(os.path.join(tools, "arm64-root.holds", str(self.process.pid))) as f:
            self.keeper = int(f.read())

    def end(self):
        said, _ = self.process.communicate("end\n", timeout=120)
        if self.process.returncode != 0:
            raise RuntimeError("arm64-hold.sh end gave %d: %s" % (self.process.returncode, said))
        return said

    def interrupt(self, sig):
        os.killpg(self.process.pid, sig)
        self.process.wait(timeout=60)
        wait_until(lambda: gone(self.keeper), "the keeper of a run cut short to undo the mounts")

    def kill(self):
        """What a failed case left running."""
        for group in [self.process.pid, self.keeper]:
            try:
                os.killpg(group, signal.SIGKILL)
            except ProcessLookupError:
                pass


class Root:
    """The check's arm64 root, with one mount under it."""

    def __init__(self, work):
        self.tools = os.path.join(work, "tools")
        self.mount = os.path.join(self.tools, "arm64-root", "proc")
        os.makedirs(self.mount)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "hold-check", self.mount], check=True)
        self.env = dict(os.environ, LUMIVAST_TOOLCHAIN_ROOT=self.tools)
        self.runs = []

    def run(self):
        self.runs.append(Run(self.tools, self.env))
        return self.runs[-1]

    def close(self):
        for run in self.runs:
            run.kill()
        if self.mounted():
            subprocess.run(["umount", self.mount])

    def mounted(self):
        return os.path.ismount(self.mount)

    def undone(self):
        """The mount gone, and no keeper or note of one left."""
        return not self.mounted() and not os.listdir(os.path.join(self.tools, "arm64-root.holds"))


def first_ends(root):
    first, second = root.run(), root.run()
    said = first.end()
    expect(root.mounted() and "still in use" in said, "the first run's end undid the mounts: " + said)
    second.end()
    expect(root.undone(), "the last run's end left the mount or a keeper")


def ctrl_c_alone(root):
    run = root.run()
    run.interrupt(signal.SIGINT)
    expect(root.undone(), "a run cut short left the mount or a keeper")


def killed_beside_another(root):
    first, second = root.run(), root.run()
    first.interrupt(signal.SIGTERM)
    expect(root.mounted(), "a run cut short undid the mounts under another run")
    second.end()
    expect(root.undone(), "the last run's end left the mount or a keeper")


CASES = [first_ends, ctrl_c_alone, killed_beside_another]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True, help="a folder for the check's root; removed at the end")
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("SKIPPED: mounting needs root")
        sys.exit(77)
    failures = 0
    for case in CASES:
        work = os.path.join(os.path.abspath(args.work), case.__name__)
        shutil.rmtree(work, ignore_errors=True)
        root = Root(work)
        try:
            case(root)
            print("%-28s ok" % case.__name__)
        except (RuntimeError, subprocess.SubprocessError) as error:
            print("%-28s FAIL: %s" % (case.__name__, error))
            failures += 1
        finally:
            root.close()
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
