"""What the readers of users' images give the host program: the samples and the host's kind."""


class InputError(Exception):
    """A fault of the user's file, said in one line."""


class Probe:
    """The size and kind of an image, known before its samples are read."""

    def __init__(self, width, height, planes, sample_bytes, notes=()):
        self.width, self.height, self.planes, self.sample_bytes = width, height, planes, sample_bytes
        self.notes = list(notes)

    @property
    def raster_bytes(self):
        return self.width * self.height * self.planes * self.sample_bytes


class Image:
    """Samples as rows x columns x planes; maxval None for 32-bit floats."""

    def __init__(self, samples, tuple_type, maxval):
        self.samples, self.tuple_type, self.maxval = samples, tuple_type, maxval
