"""The solids that props are put together from.

Everything is in the game's world units and axes: y up, a prop stands on y = 0 and faces +z. Angles
are degrees. Each vertex has a tone, 0..1, which picks its place in its swatch's pattern.
"""

from dataclasses import dataclass, replace
from typing import Optional

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.spatial import ConvexHull
from scipy.spatial.transform import Rotation

from art.places.swatches import Swatch


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def face_normals(points, faces):
    """Outward, and twice as long as the face's area."""
    a, b, c = points[faces].transpose(1, 0, 2)
    return np.cross(b - a, c - a)


@dataclass(frozen=True)
class Piece:
    points: np.ndarray
    normals: np.ndarray
    tones: np.ndarray
    faces: np.ndarray
    swatch: Swatch
    # Two points on the axle of a piece that spins, the first of them its pivot.
    axle: Optional[np.ndarray] = None


class Shape:
    """Pieces that move together. Shapes are added with +; every change gives a new shape."""

    def __init__(self, pieces=()):
        self.pieces = tuple(pieces)

    def __add__(self, other):
        return Shape(self.pieces + other.pieces)

    @property
    def points(self):
        return np.concatenate([piece.points for piece in self.pieces])

    def _moved(self, matrix, offset=0):
        for_normals = np.linalg.inv(matrix)
        winding = 1 if np.linalg.det(matrix) > 0 else -1
        return Shape(
            Piece(
                piece.points @ matrix.T + offset,
                piece.normals @ for_normals,
                piece.tones,
                piece.faces[:, ::winding],
                piece.swatch,
                None if piece.axle is None else piece.axle @ matrix.T + offset,
            )
            for piece in self.pieces
        )

    def _rotated(self, axis, degrees):
        return self._moved(Rotation.from_euler(axis, degrees, degrees=True).as_matrix())

    def at(self, x=0, y=0, z=0):
        return self._moved(np.eye(3), np.array([x, y, z]))

    def scaled(self, x, y=None, z=None):
        return self._moved(np.diag([x, x if y is None else y, x if z is None else z]))

    def turned(self, degrees):
        """About y; positive turns +z towards +x."""
        return self._rotated("y", degrees)

    def pitched(self, degrees):
        """About x; positive tips the top towards +z."""
        return self._rotated("x", degrees)

    def rolled(self, degrees):
        """About z; positive tips the top towards -x."""
        return self._rotated("z", degrees)

    def paired(self):
        """With its mirror image across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count, start=0):
        """Copies turned evenly about y."""
        return join(self.turned(start + 360 * i / count) for i in range(count))

    def spinning(self, axis):
        """Marks the shape as one that the game spins about `axis` through its origin."""
        axle = np.array([(0, 0, 0), axis], float)
        return Shape(replace(piece, axle=axle) for piece in self.pieces)

    def toned(self, low, high):
        """Squeezes the tones into a part of the swatch."""
        return Shape(replace(p, tones=low + p.tones * (high - low)) for p in self.pieces)

    def striped(self, sides):
        """Alternates the tones from side to side of a lathed shape or a tube."""
        return Shape(
            replace(p, tones=0.9 - np.arange(len(p.tones)) % sides % 2 * 0.75) for p in self.pieces
        )

    def lit_from_above(self):
        """Thin blades look best lit like the ground that they grow from."""
        return Shape(replace(p, normals=p.normals * 0.3 + (0, 1, 0)) for p in self.pieces)

    def softened(self):
        """Rounds the light on flat facets a little, as if their edges were worn."""
        middle = self.points.mean(0) * (1, 0.5, 1)
        return Shape(
            replace(p, normals=unit(p.normals) + 0.5 * unit(p.points - middle)) for p in self.pieces
        )

    def roughened(self, rng, amount):
        """Makes the pattern wander from face to face."""
        return Shape(
            replace(
                p, tones=p.tones + rng.normal(0, amount, len(p.tones)) * np.sin(p.tones * np.pi)
            )
            for p in self.pieces
        )

    def bent(self, bend):
        """Moves every point through `bend`, which should be gentle: the normals stay."""
        return Shape(replace(piece, points=bend(piece.points)) for piece in self.pieces)

    def two_sided(self):
        """Adds the back of a sheet, lit as if some light came through it."""
        return self + Shape(
            replace(p, faces=p.faces[:, ::-1], normals=p.normals * (-1, 0.2, -1))
            for p in self.pieces
        )


def join(shapes):
    return Shape(piece for shape in shapes for piece in shape.pieces)


def mesh(points, faces, swatch, tones=None, flat=False):
    """Tones run from bottom to top unless given."""
    points, faces = np.asarray(points, float), np.asarray(faces)
    if tones is None:
        tones = (points[:, 1] - points[:, 1].min()) / max(np.ptp(points[:, 1]), 1e-6)
    tones = np.asarray(tones, float)
    outward = face_normals(points, faces)
    solid = np.linalg.norm(outward, axis=1) > 1e-6
    faces, outward = faces[solid], unit(outward[solid])
    if flat:
        corners = faces.ravel()
        faces = np.arange(len(corners)).reshape(-1, 3)
        return Shape([Piece(points[corners], outward.repeat(3, 0), tones[corners], faces, swatch)])
    _, welded = np.unique(points.round(3) + 0.0, axis=0, return_inverse=True)
    welded = welded.ravel()
    sums = np.zeros((len(points), 3))
    np.add.at(sums, welded[faces], outward[:, None])
    return Shape([Piece(points, unit(sums[welded]), tones, faces, swatch)])


def loft(rings, swatch, tones=None, flat=False, closed=True):
    """A skin over rings of equally many points. `tones` holds one per ring or one per point."""
    rings = np.asarray(rings, float)
    count, sides = rings.shape[:2]
    index = np.arange(count * sides).reshape(count, sides)
    if closed:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    faces = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    if tones is not None:
        tones = np.broadcast_to(np.reshape(tones, (count, -1)), (count, sides)).ravel()
    return mesh(rings.reshape(-1, 3), faces, swatch, tones, flat)


def lathe(profile, swatch, sides=8, flat=False, tones=None, wobble=1):
    """Turns (radius, y) pairs, bottom first, about y. `wobble` scales the radius of each side."""
    radius, y = np.asarray(profile, float).T[:, :, None]
    angle = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    radius = radius * wobble
    rings = np.stack(np.broadcast_arrays(radius * np.sin(angle), y, radius * np.cos(angle)), -1)
    return loft(rings, swatch, tones, flat)


def cylinder(radius, height, swatch, sides=8, top=None):
    """`top` is the radius up there, if it differs."""
    top = radius if top is None else top
    wall = lathe([(radius, 0), (top, height)], swatch, sides)
    return wall + disc(top, swatch, sides).toned(0.7, 0.7).at(y=height) if top else wall


def disc(radius, swatch, sides=8):
    return lathe([(radius, 0), (0, 0)], swatch, sides, tones=[0, 1])


def ball(radius, swatch, sides=8, rings=5, wobble=1):
    angle = np.linspace(0, np.pi, rings + 1)
    profile = np.stack([np.sin(angle).round(6), -np.cos(angle)], -1) * radius
    return lathe(profile, swatch, sides, wobble=wobble)


def dome(radius, height, swatch, sides=8, rings=3, wobble=1):
    angle = np.linspace(0, np.pi / 2, rings + 1)
    profile = np.stack([np.cos(angle).round(6) * radius, np.sin(angle) * height], -1)
    return lathe(profile, swatch, sides, wobble=wobble)


def skirt(radius, height, swatch, sides=12, fringe=0.16, bulge=0.6):
    """A cone with a ragged hem: a tier of thatch or of a fir. Tone 0 is the hem."""
    angle = np.arange(sides) * 2 * np.pi / sides
    notch = np.arange(sides) % 2 * fringe
    out = np.stack([np.sin(angle), 0 * angle, np.cos(angle)], -1)
    up = np.array([0, height, 0])
    hem = out * radius * (1 - notch[:, None]) + up * notch[:, None]
    tones = [notch * 1.6, 0.55 + notch, np.ones(sides)]
    return loft([hem, out * radius * bulge + up * 0.5, out * 0 + up], swatch, tones)


def box(width, height, depth, swatch, bevel=0, taper=1):
    """Stands on y = 0. `taper` scales the top, `bevel` cuts the top edges."""
    corners = np.array([(-1, 0, 1), (1, 0, 1), (1, 0, -1), (-1, 0, -1)])
    half = np.array([width, 0, depth]) / 2
    rings = [corners * half, corners * half * taper + (0, height - bevel, 0)]
    if bevel:
        rings.append(corners * (half * taper - bevel) + (0, height, 0))
    lid = mesh(rings[-1], [(0, 1, 2), (0, 2, 3)], swatch, [0.75, 0.75, 0.3, 0.3], flat=True)
    return loft(rings, swatch, flat=True) + lid


def slab(outline, depth, swatch):
    """A convex (x, y) outline, `depth` thick about z = 0."""
    return hull([(x, y, z) for x, y in outline for z in (-depth / 2, depth / 2)], swatch)


def plate(outline, swatch):
    """A flat (x, y) outline that faces +z, listed from +x towards +y."""
    fan = [(0, i, i + 1) for i in range(1, len(outline) - 1)]
    return mesh([(x, y, 0) for x, y in outline], fan, swatch)


def hull(points, swatch, flat=True):
    solid = ConvexHull(points)
    faces = solid.simplices.copy()
    inward = (face_normals(solid.points, faces) * solid.equations[:, :3]).sum(1) < 0
    faces[inward] = faces[inward, ::-1]
    return mesh(solid.points, faces, swatch, flat=flat)


def curve(points, count):
    """`count` points of a smooth curve through the given ones."""
    return CubicSpline(np.linspace(0, 1, len(points)), points)(np.linspace(0, 1, count))


def tube(path, radii, swatch, sides=6, flat=False):
    """Open at both ends. `radii` is one number, or several that are spread along the path."""
    path = np.asarray(path, float)
    along = np.linspace(0, 1, len(path))
    radii = np.interp(along, np.linspace(0, 1, np.size(radii)), np.ravel(radii))
    angle = (np.arange(sides)[:, None] + 0.5) * 2 * np.pi / sides
    tangents = unit(np.gradient(path, axis=0))
    side = np.eye(3)[np.abs(tangents[0]).argmin()]
    rings = []
    for centre, tangent, radius in zip(path, tangents, radii):
        side = unit(side - tangent * (side @ tangent))
        rings.append(
            centre + radius * (np.sin(angle) * side + np.cos(angle) * np.cross(side, tangent))
        )
    return loft(rings, swatch, along, flat)


def beam(start, end, radius, swatch):
    return tube([start, end], radius, swatch, 4, flat=True)


def leaf(length, width, swatch, rise=50, droop=100, steps=4, fold=0.35):
    """Leaves the origin towards +z, `rise` above the level, and curls down by `droop`."""
    t = np.linspace(0, 1, steps + 1)
    slope = np.radians(rise - droop * (t[:-1] + 0.5 / steps))
    stride = np.stack([0 * slope, np.sin(slope), np.cos(slope)], -1) * length / steps
    rib = np.vstack([(0, 0, 0), stride.cumsum(0)])
    half = (np.sin(np.pi * t**0.9).round(6) ** 0.6 * width / 2)[:, None]
    rings = np.stack([rib + half * (1, -fold, 0), rib, rib + half * (-1, -fold, 0)], 1)
    tones = t[:, None] * 0.9 + np.array([0.1, 0, 0.1])
    return loft(rings, swatch, tones, closed=False).two_sided()
