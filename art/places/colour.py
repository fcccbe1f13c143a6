"""Colours as RGB arrays in 0..1, written "rrggbb"; several are separated by blanks."""

import numpy as np
from PIL import Image


def rgb(colour):
    if not isinstance(colour, str):
        return np.asarray(colour, np.float32)
    return np.frombuffer(bytes.fromhex(colour), np.uint8).astype(np.float32) / 255


def palette(colours):
    return np.array([rgb(colour) for colour in colours.split()])


def gradient(colours, t):
    """The colours spread evenly over t = 0..1, as an array of t's shape plus RGB."""
    stops = palette(colours)
    along = np.linspace(0, len(stops) - 1, 512)
    table = np.stack([np.interp(along, np.arange(len(stops)), band) for band in stops.T], -1)
    return table.astype(np.float32)[(np.clip(t, 0, 1) * 511).astype(np.int16)]


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blend(picture, colour, cover):
    """Paints `colour` (one, or a whole picture) over `picture` in place."""
    picture += (rgb(colour) - picture) * np.asarray(cover, np.float32)[..., None]


def to_image(picture):
    return Image.fromarray((np.clip(picture, 0, 1) * 255 + 0.5).astype(np.uint8))
