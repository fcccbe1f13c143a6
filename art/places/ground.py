"""The ground's mesh, its height map and the way its texture lies on it."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

# The ground reaches just through the sky's walls, so no camera ever sees a gap.
HALF_WIDTH = 2440
HEIGHT_MAP_SIZE = 512


@dataclass
class Model:
    """Triangles ready to be drawn or written, in world units."""

    points: np.ndarray
    uv: np.ndarray
    faces: np.ndarray


class Grid:
    """A square grid whose texture is stretched so that the centre has most of the texels.

    u grows with x and v with z.
    """

    def __init__(self, cells):
        self.lines = np.linspace(-HALF_WIDTH, HALF_WIDTH, cells + 1)
        middles = (self.lines[1:] + self.lines[:-1]) / 2
        share = np.cumsum(np.r_[0, 1 / (1 + np.abs(middles / 900) ** 3) + 0.12])
        self._texture_lines = share / share[-1]
        self.heights = np.zeros((cells + 1, cells + 1))

    def to_texture(self, coordinate):
        return np.interp(coordinate, self.lines, self._texture_lines)

    def to_world(self, u):
        return np.interp(u, self._texture_lines, self.lines)

    def texel_centres(self, size):
        return self.to_world((np.arange(size) + 0.5) / size).astype(np.float32)

    def height_at(self, x, z):
        """The height of the very triangles of `model`."""
        cells = len(self.lines) - 1
        x, z = (np.clip((v / HALF_WIDTH + 1) / 2 * cells, 0, cells - 1e-3) for v in (x, z))
        column, row = x.astype(int), z.astype(int)
        x, z = x - column, z - row
        near, far = self.heights[row, column], self.heights[row + 1, column + 1]
        side = np.where(x > z, self.heights[row, column + 1], self.heights[row + 1, column])
        return near + (side - near) * np.maximum(x, z) + (far - side) * np.minimum(x, z)

    def model(self):
        x, z = np.meshgrid(self.lines, self.lines)
        index = np.arange(x.size).reshape(x.shape)
        a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
        return Model(
            np.stack([x, self.heights, z], -1).reshape(-1, 3),
            self.to_texture(np.stack([x, z], -1)).reshape(-1, 2),
            np.stack([a, b, c, a, c, d], -1).reshape(-1, 3),
        )

    def height_map(self):
        """The game reads the pixel that a position falls in, so each holds its middle's height."""
        middles = ((np.arange(HEIGHT_MAP_SIZE) + 0.5) / (HEIGHT_MAP_SIZE - 1) * 2 - 1) * HALF_WIDTH
        heights = self.height_at(*np.meshgrid(middles, -middles))
        levels = (heights - self.heights.min()) / np.ptp(self.heights) * 255
        return Image.fromarray(levels.round().astype(np.uint8))
