#!/usr/bin/python3
"""Exports generated images through each built module in the bench host under Wine, sets
each export against the write limit measured in the same process and against ImageMagick
converting the same samples, exports them again from a host whose serving costs time, and
prints one table of medians with the smallest and largest run beside each, after the conversion
benchmark of each bitness; the same figures go to a JSON file. With --module-folder the modules
of that folder are measured beside the build's, in the same run. Exits with 1 when exports were
measured faster than their write limit (by the median, or by far in one run), which is a fault
of the measurement, not a result."""
import argparse
import contextlib
import hashlib
import json
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Every depth of gray and RGB, with and without an extra channel: a document with transparency
# or an alpha channel reaches the module as one more plane.
KINDS = ["gray8", "graya8", "gray16", "gray32", "rgb8", "rgba8", "rgb16", "rgba16", "rgb32", "rgba32"]
SIZES = {"1 MP": (1000, 1000), "48 MP": (8000, 6000)}
MODULES = {"x64": ("/usr/lib/wine/wine64", "Lumivast4_PH6_x64.8be"), "x86": ("/usr/lib/wine/wine", "Lumivast3_PH6_x86.8be")}
MIB = 1 << 20
# What the build's modules must reach at 48 MP, in one run.
GOAL_LIMIT_RATIO = 0.95
GOAL_COSTLY_RATIO = 1.15
GOAL_CALLS = 64
GOAL_GROWTH = 32 * MIB
# Wine sees it as Z:\\dev\\shm.
RAM_FOLDER = pathlib.Path("/dev/shm")


def magick_command(kind, size, raw, out):
    """ImageMagick reading the host's raw samples and writing the file the module writes:
    three samples per pixel, extra channels dropped."""
    layout = kind.rstrip("0123456789")
    bits = int(kind[len(layout):])
    command = ["convert", "-size", f"{size[0]}x{size[1]}", "-depth", str(bits)]
    if bits > 8:
        command += ["-endian", "LSB"]
    if bits == 32:
        command += ["-define", "quantum:format=floating-point"]
    command.append(f"{layout}:{raw}")
    if layout.endswith("a"):
        command += ["-alpha", "off"]
    if layout.startswith("gray"):
        command += ["-type", "TrueColor"]
    return command + ([f"pfm:{out}.pfm"] if bits == 32 else ["-depth", "16", f"ppm:{out}.ppm"])


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def run_bench(build_root, arch, arguments, module_folder=None):
    runner, module = MODULES[arch]
    exe = build_root / arch / "bin" / "lumivast-bench.exe"
    folder = module_folder or build_root / arch / "bin"
    command = [runner, str(exe), "--module", windows_path(folder / module), *arguments]
    done = subprocess.run(command, capture_output=True, text=True, timeout=1800)
    lines = done.stdout.replace("\r", "").splitlines()
    if done.returncode != 0:
        raise SystemExit(f"lumivast-bench failed ({done.returncode}): {' '.join(command)}\n" + "\n".join(lines))
    return [dict(item.split("=", 1) for item in line.split()) for line in lines if "=" in line]


def file_digest(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 22), b""):
            digest.update(block)
    return digest.hexdigest()


def only_file(folder):
    files = [p for p in folder.iterdir() if p.suffix in (".ppm", ".pfm")]
    return files[0] if len(files) == 1 else None


def spread(values):
    """One figure over the runs: the median, with the smallest and the largest run."""
    values = list(values)
    return {"median": statistics.median(values), "min": min(values), "max": max(values), "runs": values}


def measure_module(build_root, work, arch, kind, size, runs, module_folder):
    temp = work / arch / ("before" if module_folder else "temp")
    shutil.rmtree(temp, ignore_errors=True)
    temp.mkdir(parents=True)
    records = run_bench(build_root, arch, ["--kind", kind, "--size", f"{size[0]}x{size[1]}", "--runs", str(runs),
                                           "--temp", windows_path(temp)], module_folder)
    exports = [r for r in records if "run" in r]
    memory = next(r for r in records if "image_bytes" in r)
    costs = next(r for r in records if "costly_call_s" in r)
    output = only_file(temp / "LumivastImport")
    export_s = [float(r["export_s"]) for r in exports]
    limit_s = [float(r["limit_s"]) for r in exports]
    host_s = [float(r["host_s"]) for r in exports]
    costly_s = [float(r["costly_s"]) for r in exports]
    costly_host_s = [float(r["costly_host_s"]) for r in exports]
    file_bytes = int(exports[0]["bytes"])
    result = {
        "bytes": file_bytes,
        "export_s": spread(export_s),
        "limit_s": spread(limit_s),
        "host_s": spread(host_s),
        "export_mb_s": spread(file_bytes / e / 1e6 for e in export_s),
        "limit_ratio": spread(l / e for l, e in zip(limit_s, export_s)),
        "module_limit_ratio": spread(l / (e - h) for l, e, h in zip(limit_s, export_s, host_s)),
        "calls": int(exports[0]["calls"]),
        "band": f"{exports[0]['band_rows']}x{exports[0]['band_pixels']}",
        "costly_call_s": float(costs["costly_call_s"]),
        "costly_byte_s": float(costs["costly_byte_s"]),
        "costly_s": spread(costly_s),
        "costly_host_s": spread(costly_host_s),
        "costly_ratio": spread(c / max(h, l) for c, h, l in zip(costly_s, costly_host_s, limit_s)),
        "peak_bytes": int(memory["peak_after"]),
        "image_bytes": int(memory["image_bytes"]),
        "peak_less_image": int(memory["peak_after"]) - int(memory["image_bytes"]),
        "digest": file_digest(output) if output else None,
    }
    shutil.rmtree(temp, ignore_errors=True)
    return result


def measure_magick(build_root, work, kind, size, runs):
    folder = work / "magick"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    raw = folder / "samples.raw"
    run_bench(build_root, "x64", ["--kind", kind, "--size", f"{size[0]}x{size[1]}", "--raw", windows_path(raw)])
    command = magick_command(kind, size, raw, folder / "out")
    times = []
    for _ in range(runs):
        begin = time.perf_counter()
        subprocess.run(command, check=True, capture_output=True)
        times.append(time.perf_counter() - begin)
    shutil.rmtree(folder, ignore_errors=True)
    return times


# Title, figure and decimals of each column that shows a figure over the runs.
COLUMNS = [("export s", "export_s", 3), ("host s", "host_s", 3), ("MB/s", "export_mb_s", 0),
           ("limit s", "limit_s", 3), ("/limit", "limit_ratio", 2), ("module", "module_limit_ratio", 2),
           ("costly s", "costly_s", 3), ("costly host s", "costly_host_s", 3),
           ("/max(host,limit)", "costly_ratio", 2), ("magick s", "magick_s", 3), ("vs magick", "magick_ratio", 1)]


def figure_text(figure, decimals):
    return f"{figure['median']:.{decimals}f} ({figure['min']:.{decimals}f}-{figure['max']:.{decimals}f})"


def print_table(results):
    cells = [[row["module"], row["kind"], row["size"]] + [figure_text(row[key], decimals) for _, key, decimals in COLUMNS]
             + [str(row["calls"]), row["band"], f"{row['peak_less_image'] / MIB:.2f}"] for row in results["rows"]]
    titles = ["module", "kind", "size"] + [title for title, _, _ in COLUMNS] + ["calls", "request", "peak-image MiB"]
    widths = [max(len(text) for text in column) for column in zip(titles, *cells)]

    def line(texts):
        return " ".join(text.ljust(width) if i < 3 else text.rjust(width) for i, (text, width) in
                        enumerate(zip(texts, widths)))

    print(line(titles))
    print("-" * len(line(titles)))
    for row in cells:
        print(line(row))
    print()
    print(f"Each figure: the median of {results['runs']} runs (the smallest-the largest run). "
          f"Import folder and write limit {results['files']}.")
    print("export: Prepare, Start and Finish; host: the part of it spent in the host serving pixels.")
    print("/limit: write-limit time / export time (1.00 = as fast as writing the bytes unconverted);")
    print("module: the same with the host's serving time taken out of the export.")
    first = results["rows"][0]
    print(f"costly: the export from a host that spends {first['costly_call_s'] * 1e3:g} ms a call and "
          f"{first['costly_byte_s'] * 1e9:g} ns a byte serving; "
          "costly host: that serving; /max(host,limit): costly export / the larger of it and the write limit.")
    print("calls: the host's advanceState calls of one export; request: rows x pixels of its first request.")
    print("vs magick: ImageMagick's time / export time. peak-image: peak working set less the host's image.")
    for growth in results["memory_growth"]:
        print(f"memory {growth['module']} {growth['kind']}: peak less image at 48 MP minus at 1 MP = "
              f"{growth['growth_bytes'] / MIB:+.2f} MiB")
    for kind, same in results["same_output"].items():
        print(f"48 MP {kind}: every module wrote {'the same bytes' if same else 'DIFFERENT bytes'}")
    for goal in results["goals"]:
        print(goal)


# An export cannot be faster than writing its bytes unconverted: a row whose median export is,
# or any run that beats its limit by this much, is a fault of the measurement. A single run
# between 1.00 and this is noise on a busy machine: reported, not fatal.
MOST_RUN_RATIO = 1.30


def measurement_faults(rows):
    """Rows whose figures cannot be trusted: the limit runs met something that the exports did not."""
    faults = []
    for row in rows:
        ratio = row["limit_ratio"]
        if ratio["median"] > 1.0 or ratio["max"] > MOST_RUN_RATIO:
            faults.append(f"{row['module']} {row['kind']} {row['size']}: /limit median {ratio['median']:.3f}, "
                          f"largest run {ratio['max']:.3f}")
    return faults


def measurement_notes(rows):
    """Single runs faster than their write limit in rows that are not faults."""
    return [f"{row['module']} {row['kind']} {row['size']}: {sum(r > 1.0 for r in row['limit_ratio']['runs'])} of "
            f"{len(row['limit_ratio']['runs'])} runs above 1.00 (largest {row['limit_ratio']['max']:.3f})"
            for row in rows if 1.0 < row["limit_ratio"]["max"] <= MOST_RUN_RATIO and row["limit_ratio"]["median"] <= 1.0]


def measure_conversion(build_root, modules):
    """The conversion benchmark of each bitness's build, its table as it printed it."""
    tables = {}
    for arch in modules:
        runner, _ = MODULES[arch]
        command = [runner, str(build_root / arch / "bin" / "lumivast-convert-bench.exe")]
        done = subprocess.run(command, capture_output=True, text=True, timeout=1800)
        tables[arch] = done.stdout.replace("\r", "")
        if done.returncode != 0:
            raise SystemExit(f"lumivast-convert-bench failed ({done.returncode}): {' '.join(command)}\n" + tables[arch])
    return tables


def work_folder(options):
    """The folder of the import folder, the write-limit file and ImageMagick's files: in memory
    where there is such a folder, so that the disk writing back earlier files enters neither the
    export nor its limit; on the disk in the build tree with --on-disk."""
    if options.on_disk or not RAM_FOLDER.is_dir():
        return contextlib.nullcontext(options.build_root / "bench"), "on the disk"
    return tempfile.TemporaryDirectory(prefix="lumivast-bench-", dir=RAM_FOLDER), f"in memory ({RAM_FOLDER})"


def measure_all(options, work):
    """Each row for the build's modules and, with --module-folder, for those of the folder
    right after, named "<arch> before"."""
    rows = []
    folders = [(None, "")] + ([(options.module_folder, " before")] if options.module_folder else [])
    for size_name, size in SIZES.items():
        for kind in KINDS:
            magick_s = measure_magick(options.build_root, work, kind, size, options.runs)
            for arch in options.modules:
                for folder, label in folders:
                    row = measure_module(options.build_root, work, arch, kind, size, options.runs, folder)
                    row.update(module=arch + label, kind=kind, size=size_name, magick_s=spread(magick_s),
                               magick_ratio=spread(m / e for m, e in zip(magick_s, row["export_s"]["runs"])))
                    rows.append(row)
    return rows


def goal_lines(results, modules):
    """Each goal at 48 MP for the build's modules: met or missed, with the figure."""
    lines = []
    for row in results["rows"]:
        if row["size"] != "48 MP" or row["module"] not in modules:
            continue
        name = f"{row['module']} {row['kind']}"
        for text, met in [(f"/limit {row['limit_ratio']['median']:.2f} (at least {GOAL_LIMIT_RATIO})",
                           row["limit_ratio"]["median"] >= GOAL_LIMIT_RATIO),
                          (f"costly /max(host,limit) {row['costly_ratio']['median']:.2f} (at most {GOAL_COSTLY_RATIO})",
                           row["costly_ratio"]["median"] <= GOAL_COSTLY_RATIO),
                          (f"{row['calls']} calls (at most {GOAL_CALLS})", row["calls"] <= GOAL_CALLS)]:
            lines.append(f"goal {'met' if met else 'MISSED'}: 48 MP {name}: {text}")
    for growth in results["memory_growth"]:
        if growth["module"] in modules:
            met = growth["growth_bytes"] <= GOAL_GROWTH
            lines.append(f"goal {'met' if met else 'MISSED'}: memory {growth['module']} {growth['kind']}: "
                         f"{growth['growth_bytes'] / MIB:+.2f} MiB from 1 to 48 MP (at most {GOAL_GROWTH // MIB})")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build-root", type=pathlib.Path, required=True)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--modules", nargs="+", default=list(MODULES))
    parser.add_argument("--json", type=pathlib.Path, required=True)
    parser.add_argument("--module-folder", type=pathlib.Path,
                        help="measure the modules of this folder too, beside the build's, to compare builds")
    parser.add_argument("--on-disk", action="store_true",
                        help="write the exports and the write limit in the build tree instead of in memory")
    parser.add_argument("--convert-only", action="store_true", help="run the conversion benchmark alone")
    options = parser.parse_args()
    conversion = measure_conversion(options.build_root, options.modules)
    for arch, table in conversion.items():
        print(f"Conversion alone, {arch} build:\n{table}")
    if options.convert_only:
        return 0
    folder, files = work_folder(options)
    with folder as work:
        rows = measure_all(options, pathlib.Path(work))
    results = {"runs": options.runs, "files": files, "conversion": conversion, "rows": rows, "memory_growth": [],
               "same_output": {}}
    for arch in sorted({row["module"] for row in rows}):
        for kind in KINDS:
            small, large = (next(r for r in results["rows"] if r["module"] == arch and r["kind"] == kind and
                                 r["size"] == name) for name in SIZES)
            results["memory_growth"].append({"module": arch, "kind": kind,
                                             "growth_bytes": large["peak_less_image"] - small["peak_less_image"]})
    for kind in KINDS:
        digests = [r["digest"] for r in results["rows"] if r["kind"] == kind and r["size"] == "48 MP"]
        if len(digests) > 1:
            results["same_output"][kind] = len(set(digests)) == 1 and None not in digests
    results["goals"] = goal_lines(results, options.modules)
    options.json.parent.mkdir(parents=True, exist_ok=True)
    options.json.write_text(json.dumps(results, indent=2) + "\n")
    print_table(results)
    print(f"\nFigures written to {options.json}")
    for note in measurement_notes(results["rows"]):
        print("noise: " + note)
    faults = measurement_faults(results["rows"])
    for fault in faults:
        print("measurement fault: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
