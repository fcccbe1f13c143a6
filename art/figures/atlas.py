"""Lays a figure's pieces out on one texture and paints it, with or without light."""

from dataclasses import dataclass

import numpy as np
from mathutils.bvhtree import BVHTree
from scipy import ndimage

from art.common.shapes import FINE, unit
from art.figures.paint import Canvas, smoothstep

GUTTER = 3
BLOCK = 4  # pieces never share a block of the compressed texture

_SHADOW = np.array([0.5, 0.37, 0.5])
_SUN = np.array([1.07, 1.05, 0.99])
_KEY = unit([0, -0.2, 1])
_GLINTS = unit([(0.35, -0.6, 0.75), (-0.35, 0.6, 0.75)])


@dataclass(frozen=True)
class Cell:
    """A piece's rectangle, gutter included, in texels from the bottom left."""

    left: int
    bottom: int
    width: int
    height: int

    def window(self):
        return np.s_[self.bottom : self.bottom + self.height, self.left : self.left + self.width]

    def texel_uvs(self):
        """The piece's own (u, v) at every texel; the gutter repeats the edge."""
        axes = [(np.arange(n) + 0.5 - GUTTER) / (n - 2 * GUTTER) for n in (self.width, self.height)]
        return np.meshgrid(*(np.clip(axis, 0, 1) for axis in axes))


class Atlas:
    """For the game's model, or for the close-up one at a higher resolution."""

    def __init__(self, figure, close_up=False):
        self.figure = figure
        self.close_up = close_up
        self.size = figure.texture_size * (3 if close_up else 1)
        self.entries = [
            (part, piece) for part, piece in figure.pieces() if close_up or not part.colour
        ]
        self.cells = _pack([_extent(piece) for _, piece in self.entries], self.size)

    def mesh(self, piece):
        """The piece's vertices, their UVs on the texture and its triangles."""
        vertices, uvs, triangles = piece.surface.mesh(self.close_up)
        for (_, other), cell in zip(self.entries, self.cells):
            if other is piece:
                inner = (cell.width - 2 * GUTTER, cell.height - 2 * GUTTER)
                uvs = (uvs * inner + (cell.left + GUTTER, cell.bottom + GUTTER)) / self.size
        return vertices, uvs, triangles

    def colours(self):
        """The plain paint, rows from the top."""
        return self._compose(lambda part, piece, u, v: self._paint(piece, u, v))

    def shaded(self):
        """The paint under a soft light from above, darkened where pieces crowd each other."""
        occlusion = _Occlusion(self.figure)

        def shade(part, piece, u, v):
            normals = unit(_sample(piece.surface, piece.surface.normals(), u, v))
            openness = occlusion.openness(part, piece.surface, u, v)
            return _light(self._paint(piece, u, v), normals, openness, piece)

        return self._compose(shade)

    def _paint(self, piece, u, v):
        sample = _sample if self.close_up else _sample_facets
        canvas = Canvas(sample(piece.surface, piece.surface.points, u, v), u, v)
        if callable(piece.paint):
            piece.paint(canvas)
        else:
            canvas.fill(piece.paint)
        return canvas.rgb

    def _compose(self, colour_of):
        pixels = np.zeros((self.size, self.size, 3), np.float32)
        empty = np.ones((self.size, self.size), bool)
        for (part, piece), cell in zip(self.entries, self.cells):
            pixels[cell.window()] = colour_of(part, piece, *cell.texel_uvs())
            empty[cell.window()] = False
        rows, columns = ndimage.distance_transform_edt(
            empty, return_distances=False, return_indices=True
        )
        return np.clip(pixels[rows, columns], 0, 1)[::-1]


class _Occlusion:
    """Ambient occlusion. Other parts count for less, since they swing away."""

    RAYS = 64
    SPACING = 6  # texels between samples
    OTHER_PART = 0.6

    def __init__(self, figure):
        self.reach = figure.shadow_reach
        self.owners, all_vertices, all_triangles = [], [], []
        for part, piece in figure.pieces():
            if piece.glow < 1:
                vertices, _, triangles = piece.surface.mesh(smooth=True)
                all_triangles += (triangles + len(all_vertices)).tolist()
                all_vertices += vertices.tolist()
                self.owners += [part] * len(triangles)
        self.tree = BVHTree.FromPolygons(all_vertices, all_triangles)
        steps = np.arange(self.RAYS)
        height = 1 - (2 * steps + 1) / self.RAYS
        angle, radius = steps * np.pi * (3 - np.sqrt(5)), np.sqrt(1 - height**2)
        self.rays = np.stack([radius * np.cos(angle), radius * np.sin(angle), height], axis=-1)

    def openness(self, part, surface, u, v):
        columns, rows = (max(n // self.SPACING, 7) for n in u.shape[::-1])
        grid = np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows))
        normals = unit(_sample(surface, surface.normals(), *grid)).reshape(-1, 3)
        points = (
            _sample(surface, surface.placed(), *grid).reshape(-1, 3) + normals * self.reach / 60
        )
        values = np.reshape(
            [self._at(part, *sample) for sample in zip(points, normals)], (rows, columns)
        )
        values = ndimage.gaussian_filter(values, 0.8, mode="mirror")
        return ndimage.map_coordinates(values, [v * (rows - 1), u * (columns - 1)], order=1)

    def _at(self, part, point, normal):
        weights = (self.rays @ normal) * (1 + 0.5 * self.rays[:, 2])
        facing = weights > 0.05
        origin, blocked = point.tolist(), 0.0
        for ray, weight in zip(self.rays[facing].tolist(), weights[facing].tolist()):
            _, _, triangle, distance = self.tree.ray_cast(origin, ray, self.reach)
            if triangle is not None:
                share = 1 if self.owners[triangle] is part else self.OTHER_PART
                blocked += weight * share * (1 - (distance / self.reach) ** 2)
        return 1 - blocked / max(weights[facing].sum(), 1e-6)


def _light(colour, normals, openness, piece):
    sun = smoothstep(-1.25, 0.85, normals @ _KEY)
    amount = ((0.12 + 0.88 * sun) * np.clip(openness * 1.2 - 0.2, 0, 1))[..., None]
    lit = colour * (_SHADOW + (_SUN - _SHADOW) * amount)
    facing = np.clip((normals @ _GLINTS.T).max(axis=-1), 0, 1)
    glint = 0.3 * facing**5 + 0.55 * piece.gloss * smoothstep(0.93, 0.98, facing)
    lit += (1 - lit) * (glint * (0.25 + piece.gloss) * openness**2)[..., None] * (1, 0.97, 0.85)
    return lit + (colour - lit) * max(piece.glow, 1 - piece.shading)


def _knot_position(knots, value):
    return np.interp(value, knots, range(len(knots)))


def _sample(surface, values, u, v):
    """Values given on the surface's fine grid, read at (u, v)."""
    where = [_knot_position(surface.vs, v) * FINE, _knot_position(surface.us, u) * FINE]
    return np.dstack(
        [ndimage.map_coordinates(values[..., i], where, order=1, mode="nearest") for i in range(3)]
    )


def _sample_facets(surface, values, u, v):
    """The same across the game's flat triangles, so that painted lines do not kink."""
    knots = values[::FINE, ::FINE]
    s, t = _knot_position(surface.us, u), _knot_position(surface.vs, v)
    i, j = np.minimum(s.astype(int), len(surface.us) - 2), np.minimum(
        t.astype(int), len(surface.vs) - 2
    )
    s, t = (s - i)[..., None], (t - j)[..., None]
    corner = np.where(s > t, knots[j, i + 1], knots[j + 1, i])
    return (
        knots[j, i] * (1 - np.maximum(s, t))
        + corner * np.abs(s - t)
        + knots[j + 1, i + 1] * np.minimum(s, t)
    )


def _extent(piece):
    points = piece.surface.placed()
    lengths = [
        np.linalg.norm(np.diff(points, axis=axis), axis=-1).sum(axis=axis) for axis in (1, 0)
    ]
    return np.array([length.max() for length in lengths]) * piece.texels


def _pack(extents, size):
    """The largest cells of these proportions that fit."""
    density = size / np.sqrt(sum(width * height for width, height in extents))
    while density > 0.1:
        blocks = np.ceil((np.array(extents) * density + 2 * GUTTER + 2) / BLOCK).astype(int)
        if cells := _stack(np.minimum(blocks, size // BLOCK), size // BLOCK):
            return cells
        density *= 0.97
    raise ValueError(f"{len(extents)} pieces do not fit a texture of {size}")


def _stack(blocks, size):
    """Drops each rectangle, tallest first, on the lowest place of the skyline."""
    skyline, cells = np.zeros(size, int), [None] * len(blocks)
    for index in np.argsort(-blocks[:, 1], kind="stable"):
        width, height = blocks[index]
        floors = np.lib.stride_tricks.sliding_window_view(skyline, width).max(axis=1)
        left = floors.argmin()
        if floors[left] + height > size:
            return None
        cells[index] = Cell(*(BLOCK * int(n) for n in (left, floors[left], width, height)))
        skyline[left : left + width] = floors[left] + height
    return cells
