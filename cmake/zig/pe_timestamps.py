"""Zeroes the link times of a PE file in place: the file header's, the export directory's and
the debug directory entries'. Other files are left alone."""
import struct
import sys

EXPORT_DIRECTORY, DEBUG_DIRECTORY = 0, 6
DEBUG_ENTRY_SIZE = 28


def file_offset(sections, rva):
    for virtual, size, raw in sections:
        if virtual <= rva < virtual + size:
            return raw + rva - virtual
    raise ValueError(f"RVA {rva:#x} lies in no section")


def zero_timestamps(data):
    if data[:2] != b"MZ":
        return False
    nt = struct.unpack_from("<I", data, 0x3C)[0]
    if data[nt:nt + 4] != b"PE\0\0":
        return False
    header = nt + 4
    section_count, = struct.unpack_from("<H", data, header + 2)
    optional_size, = struct.unpack_from("<H", data, header + 16)
    struct.pack_into("<I", data, header + 4, 0)
    optional = header + 20
    magic, = struct.unpack_from("<H", data, optional)
    directories = optional + (112 if magic == 0x20B else 96)
    table = optional + optional_size
    # Each section header: name, virtual size, address, raw size, file offset.
    sections = [(virtual, size, raw) for size, virtual, raw in
                (struct.unpack_from("<8xII4xI", data, table + 40 * i) for i in range(section_count))]
    export_rva, export_size = struct.unpack_from("<II", data, directories + 8 * EXPORT_DIRECTORY)
    if export_size:
        struct.pack_into("<I", data, file_offset(sections, export_rva) + 4, 0)
    debug_rva, debug_size = struct.unpack_from("<II", data, directories + 8 * DEBUG_DIRECTORY)
    if debug_size:
        start = file_offset(sections, debug_rva)
        for entry in range(start, start + debug_size, DEBUG_ENTRY_SIZE):
            struct.pack_into("<I", data, entry + 4, 0)
    return True


def main(path):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if zero_timestamps(data):
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
