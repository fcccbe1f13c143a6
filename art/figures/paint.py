"""Painting by position. A shape is a signed distance for every texel, negative inside."""

import numpy as np
from PIL import Image
from scipy import ndimage

from art.common import palette

_LATTICE = np.random.default_rng(7).random((32, 32, 32), np.float32)


class Canvas:
    """A piece's texels: where each lies (x, y, z and u, v) and the colour it has so far."""

    def __init__(self, points, u, v):
        self.x, self.y, self.z = np.moveaxis(points.astype(np.float32), -1, 0)
        self.u, self.v = u, v
        self.rgb = np.zeros((*u.shape, 3), np.float32)

    def fill(self, colour, shape=None, soft=0.0, opacity=1.0):
        """Paints the shape, or everything; `soft` is the width of a blurred edge."""
        amount = opacity if shape is None else coverage(shape, soft) * opacity
        self.rgb += (palette.rgb(colour) - self.rgb) * np.asarray(amount, np.float32)[..., None]

    def outlined(self, colour, shape, width, line=palette.INK):
        self.fill(line, shape - width)
        self.fill(colour, shape)

    def noise(self, x, y=None, z=None):
        """Smooth noise in about 0..1, with the given frequency along each axis."""
        return noise(self.x * x, self.y * (y or x), self.z * (z or x))

    def fur(self, colour, light, dark, frequency=5.0):
        """A coat of locks that hang along z."""
        self.fill(colour)
        self.fill(light, 0.6 - self.noise(frequency / 2), soft=0.6, opacity=0.22)
        locks = self.noise(frequency * 1.7, frequency * 1.7, frequency / 2.6)
        self.fill(light, 0.72 - locks, soft=0.2, opacity=0.34)
        self.fill(dark, locks - 0.26, soft=0.2, opacity=0.2)

    def wood(self, colour, dark, frequency=3.0):
        """Grain that runs along z."""
        self.fill(colour)
        grain = self.noise(frequency, frequency, frequency / 9)
        self.fill(dark, grain - 0.4, soft=0.4, opacity=0.3)
        self.fill(dark, stripes(grain, 0.3, 0.04), soft=0.04, opacity=0.55)

    def stud(self, colour, a, b, radius):
        """A round rivet where both coordinates are 0."""
        self.fill(palette.INK, np.hypot(a, b) - radius * 1.3, soft=radius * 0.4, opacity=0.6)
        self.fill(colour, np.hypot(a, b) - radius)
        self.fill(palette.WHITE, np.hypot(a, b - radius * 0.3) - radius * 0.4, opacity=0.8)


def as_picture(pixels):
    return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))


def coverage(shape, soft=0.0):
    """How much of each texel the shape covers."""
    slope = np.minimum(np.hypot(*np.gradient(shape)), 0.25)
    return np.clip(0.5 - shape / np.maximum(slope * 1.2, max(soft, 1e-5)), 0, 1)


def noise(x, y, z):
    cells = [np.floor(c) + smoothstep(0, 1, c % 1) for c in np.broadcast_arrays(x, y, z)]
    return ndimage.map_coordinates(_LATTICE, cells, order=1, mode="grid-wrap")


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def union(*shapes):
    return np.minimum.reduce(np.broadcast_arrays(*shapes))


def overlap(*shapes):
    return np.maximum.reduce(np.broadcast_arrays(*shapes))


def melted(width, *shapes):
    """A union with rounded inner corners."""
    return -width * np.logaddexp.reduce([-shape / width for shape in shapes])


def repeated(value, period):
    """The offset from the nearest multiple of the period."""
    return (value + period / 2) % period - period / 2


def stripes(value, period, width):
    return np.abs(repeated(value, period)) - width / 2


def band(value, low, high):
    return np.maximum(low - value, value - high)


def oval(a, b, centre, radii):
    return (np.hypot((a - centre[0]) / radii[0], (b - centre[1]) / radii[1]) - 1) * min(radii)


def stroke(a, b, points):
    """A line through (a, b, half width) points."""
    nearest = np.full(np.shape(a), np.inf, np.float32)
    for (a0, b0, w0), (a1, b1, w1) in zip(points, points[1:]):
        da, db = a1 - a0, b1 - b0
        t = np.clip(((a - a0) * da + (b - b0) * db) / (da * da + db * db + 1e-12), 0, 1)
        nearest = np.minimum(
            nearest, np.hypot(a - a0 - t * da, b - b0 - t * db) - w0 - t * (w1 - w0)
        )
    return nearest


def arc(start, middle, end, steps=10):
    """Points of the parabola through three points, for `stroke`."""
    t = np.linspace(-1, 1, steps + 1)[:, None]
    return (
        np.multiply(start, t * (t - 1) / 2)
        + np.multiply(middle, 1 - t * t)
        + np.multiply(end, t * (t + 1) / 2)
    )


def polygon(a, b, corners):
    looped = [(*corner, 0) for corner in (*corners, corners[0])]
    inside = np.zeros(np.shape(a), bool)
    for (a0, b0, _), (a1, b1, _) in zip(looped, looped[1:]):
        if b0 != b1:
            inside ^= ((b0 > b) != (b1 > b)) & (a < a0 + (b - b0) * (a1 - a0) / (b1 - b0))
    return np.where(inside, -1, 1) * stroke(a, b, looped)


def star_corners(outer, inner, points=5):
    """Anticlockwise, with a point straight up."""
    angles = np.pi * np.arange(2 * points) / points
    radii = np.resize([outer, inner], 2 * points)
    return list(zip(-radii * np.sin(angles), radii * np.cos(angles)))


def bolt(a, b, size):
    corners = [(0.35, 1), (-0.6, -0.15), (-0.08, -0.15), (-0.35, -1), (0.6, 0.22), (0.08, 0.22)]
    return polygon(a, b, np.multiply(corners, size))


def banana(a, b, size):
    fruit = stroke(a, b, size * arc((-0.8, -0.35, 0.08), (0.1, -0.3, 0.27), (0.55, 0.5, 0.12)))
    return union(fruit, stroke(a, b, size * np.array([(0.55, 0.5, 0.08), (0.5, 0.82, 0.1)])))
