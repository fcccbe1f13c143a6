"""Writes a picture in the format that its file name asks for."""
import numpy as np
from PIL import Image
from scipy import ndimage

from art.common.atf import write_atf
from art.common.paths import writable
from art.pictures.svg import render


def _bled(picture):
    """Gives clear pixels near the shape its colour, so that filtering leaves no dark fringe."""
    pixels = np.array(picture.convert("RGBA"))
    clear = pixels[..., 3] == 0
    if not clear.any() or clear.all():
        return picture
    distance, (rows, columns) = ndimage.distance_transform_edt(clear, return_indices=True)
    near = clear & (distance <= 3)
    pixels[near, :3] = pixels[rows[near], columns[near], :3]
    return Image.fromarray(pixels)


def write(path, picture):
    if path.suffix == ".jpg":
        picture.convert("RGB").save(writable(path), quality=90, subsampling=0, optimize=True)
    elif path.suffix == ".atf":
        write_atf(path, _bled(picture), mipmaps=False)
    else:
        _bled(picture).save(writable(path), optimize=True)


def draw(path, drawing, size, pixels=None):
    write(path, render(drawing, size, pixels))
