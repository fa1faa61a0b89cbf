"""Writing the host's input images, and reading the files that the module exports, with numpy."""
import numpy as np

TUPLE_TYPES = {1: "GRAYSCALE", 2: "GRAYSCALE_ALPHA", 3: "RGB", 4: "RGB_ALPHA"}
WRITE_ROWS = 256


def integer_raster(samples, maxval):
    """Samples as the file holds them: one byte up to 255, else two, most significant first."""
    return samples.astype(">u2" if maxval > 255 else "u1").tobytes()


def write_pnm(path, samples, maxval):
    """A binary PGM (one channel) or PPM (three channels); samples are rows x columns x channels."""
    height, width, channels = samples.shape
    magic = {1: b"P5", 3: b"P6"}[channels]
    header = b"%s\n%d %d\n%d\n" % (magic, width, height, maxval)
    with open(path, "wb") as f:
        f.write(header + integer_raster(samples, maxval))


def write_pam(path, samples, maxval):
    write_host_pam(path, samples, TUPLE_TYPES[samples.shape[2]], maxval)


def write_host_pam(path, samples, tuple_type, maxval=None):
    """A PAM as the host program reads it: channels beyond the tuple type's are extra channels;
    without maxval, 32-bit floats, least significant byte first (SAMPLEFORMAT FLOAT)."""
    height, width, channels = samples.shape
    sample_line = "MAXVAL %d" % maxval if maxval else "SAMPLEFORMAT FLOAT"
    header = "P7\nWIDTH %d\nHEIGHT %d\nDEPTH %d\n%s\nTUPLTYPE %s\nENDHDR\n" % (
        width, height, channels, sample_line, tuple_type)
    order = (">u2" if maxval > 255 else "u1") if maxval else "<f4"
    with open(path, "wb") as f:
        f.write(header.encode())
        # In bands of rows: a panorama's samples are not held twice more for the file's bytes.
        for start in range(0, height, WRITE_ROWS):
            f.write(samples[start:start + WRITE_ROWS].astype(order).tobytes())


def write_pfm(path, samples, little_endian):
    """A PFM as the format lays it out: the bottom row first; a negative scale for little-endian."""
    height, width, channels = samples.shape
    magic = {1: b"Pf", 3: b"PF"}[channels]
    order = "<f4" if little_endian else ">f4"
    scale = b"-1.0" if little_endian else b"1.0"
    with open(path, "wb") as f:
        f.write(b"%s\n%d %d\n%s\n" % (magic, width, height, scale))
        f.write(samples[::-1].astype(order).tobytes())


def read_export(path):
    """An exported file: its header tokens and its samples, rows in the file's order (top first)."""
    data = open(path, "rb").read()
    tokens, at = [], 0
    for _ in range(4):
        end = data.index(b"\n", at)
        tokens.append(data[at:end].decode())
        at = end + 1
    width, height = int(tokens[1]), int(tokens[2])
    order = {"P6": ">u2", "PF": "<f4"}[tokens[0]]
    samples = np.frombuffer(data, order, offset=at)
    if samples.size != width * height * 3:
        raise ValueError("%s holds %d samples, not %d x %d x 3" % (path, samples.size, width, height))
    return tokens, samples.reshape(height, width, 3)
