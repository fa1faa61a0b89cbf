#!/usr/bin/python3
"""Packs the modules, the installation notes and their SHA-256 into the release zip.

The zip's bytes follow from its contents alone: its entries come in a fixed order with one
fixed time and fixed permissions, whatever the files' times on disk, the time zone or the
umask, so that a package of the same commit is the same file wherever it was made.
"""
import argparse
import hashlib
import os
import re
import sys
import zipfile

import pefile

ABOUT_TEXT = 16000
ENTRY_TIME = (1980, 1, 1, 0, 0, 0)
ENTRY_MODE = 0o100644
UNIX = 3


def about_version(module):
    """The version at the end of the About box's first line: 'v1.61' gives '1.61'."""
    pe = pefile.PE(module, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_STRING"]:
            continue
        for block in kind.directory.entries:
            text = block.directory.strings.get(ABOUT_TEXT)
            if text is not None:
                match = re.search(r" v(\d+(?:\.\d+)*)$", text.split("\n", 1)[0])
                if match:
                    return match.group(1)
    sys.exit("%s: no version in the About text (string %d)" % (module, ABOUT_TEXT))


def package_version(modules):
    versions = {about_version(path) for _, path in modules}
    if len(versions) != 1:
        sys.exit("the modules show different versions: %s" % ", ".join(sorted(versions)))
    return versions.pop()


def install_text(template, version):
    """The notes with CR LF line ends for Windows, however the checkout stores them."""
    text = open(template, encoding="utf-8").read().replace("\r\n", "\n").replace("@VERSION@", version)
    return text.replace("\n", "\r\n").encode("utf-8")


def checksums(entries):
    return "".join("%s  %s\n" % (hashlib.sha256(data).hexdigest(), name) for name, data in entries).encode()


def write_zip(path, entries):
    partial = path + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, ENTRY_TIME)
            info.create_system = UNIX
            info.external_attr = ENTRY_MODE << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(partial, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", action="append", required=True, metavar="FOLDER=FILE",
                        help="a module and the zip folder it goes into, in the order of the zip")
    parser.add_argument("--install", required=True, help="the installation notes, with @VERSION@")
    parser.add_argument("--out", required=True, help="the folder that gets the zip")
    args = parser.parse_args()
    modules = [item.split("=", 1) for item in args.module]
    version = package_version(modules)
    packed = [("%s/%s" % (folder, os.path.basename(path)), open(path, "rb").read()) for folder, path in modules]
    entries = packed + [("INSTALL.txt", install_text(args.install, version)), ("SHA256SUMS", checksums(packed))]
    os.makedirs(args.out, exist_ok=True)
    path = os.path.join(args.out, "lumivast-export-plugin-%s.zip" % version)
    write_zip(path, entries)
    print(path)


if __name__ == "__main__":
    main()
