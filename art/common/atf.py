"""Writes the game's compressed textures: DDS files with BC1 or BC3 blocks."""

import ctypes
import struct

from PIL import Image

from art.common.paths import writable

# libsquish's flags and its CompressImage(rgba, width, height, blocks, flags, metric).
_BC1, _BC3, _CLUSTER_FIT = 1, 4, 32
_compress_image = ctypes.CDLL("libsquish.so.0")._ZN6squish13CompressImageEPKhiiPviPf

# Which of the header's fields are filled in, and what the surface holds.
_CAPS, _HEIGHT, _WIDTH, _PIXEL_FORMAT = 0x1, 0x2, 0x4, 0x1000
_MIPMAP_COUNT, _LINEAR_SIZE = 0x20000, 0x80000
_TEXTURE, _COMPLEX, _MIPMAP = 0x1000, 0x8, 0x400000
# The pixel format is named by four letters, not described by masks.
_FOUR_CC = 0x4
# The sizes in bytes of the header after its magic, and of the pixel format within it.
_HEADER_SIZE, _PIXEL_FORMAT_SIZE = 124, 32


def _blocks(image, alpha):
    width, height = image.size
    size = -(-width // 4) * -(-height // 4) * (16 if alpha else 8)
    blocks = ctypes.create_string_buffer(size)
    flags = (_BC3 if alpha else _BC1) | _CLUSTER_FIT
    _compress_image(image.tobytes(), width, height, blocks, flags, None)
    return blocks.raw


def _halved(image):
    """Each channel on its own, so that clear pixels keep their colour."""
    size = (max(1, image.width // 2), max(1, image.height // 2))
    return Image.merge("RGBA", [band.resize(size, Image.BOX) for band in image.split()])


def write_atf(path, image, mipmaps=True):
    """Writes a Pillow image: BC3 when any pixel is not opaque, otherwise BC1."""
    levels = [image.convert("RGBA")]
    alpha = levels[0].getextrema()[3][0] < 255
    while mipmaps and levels[-1].size != (1, 1):
        levels.append(_halved(levels[-1]))
    data = [_blocks(level, alpha) for level in levels]

    flags = _CAPS | _HEIGHT | _WIDTH | _PIXEL_FORMAT | _LINEAR_SIZE
    caps = _TEXTURE
    if mipmaps:
        flags |= _MIPMAP_COUNT
        caps |= _COMPLEX | _MIPMAP
    # Height, width, the bytes of the largest level, a depth of none, and the count of levels.
    layout = (image.height, image.width, len(data[0]), 0, len(levels))
    header = struct.pack("<4s7I44x", b"DDS ", _HEADER_SIZE, flags, *layout)
    fourcc = b"DXT5" if alpha else b"DXT1"
    header += struct.pack("<2I4s20xI16x", _PIXEL_FORMAT_SIZE, _FOUR_CC, fourcc, caps)
    writable(path).write_bytes(header + b"".join(data))


def read_atf(path):
    """The largest level, as the game will show it."""
    return Image.open(path, formats=["DDS"]).convert("RGBA")
