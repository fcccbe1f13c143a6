"""Rounded toy shapes as grids of points, in Blender's axes.

A surface has few `u` and `v` knots, which are the game's mesh, and FINE times as many points
between them, which are the smooth shape. Round shapes stand on the z axis: u runs anticlockwise
from the back (+y), so the front is at 0.5, and v runs upward.
"""

from dataclasses import dataclass, field, replace

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator
from scipy.spatial.transform import Rotation

FINE = 4


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def refined(knots):
    """The knots with the fine steps filled in."""
    return np.interp(_fine_steps(len(knots)), range(len(knots)), knots)


@dataclass(frozen=True)
class Surface:
    """`points[v, u]` stay in the shape's own axes; `matrix` places them."""

    points: np.ndarray
    us: np.ndarray
    vs: np.ndarray
    matrix: np.ndarray = field(default_factory=lambda: np.eye(4))

    def transformed(self, matrix):
        return replace(self, matrix=matrix @ self.matrix)

    def moved(self, x=0, y=0, z=0):
        matrix = np.eye(4)
        matrix[:3, 3] = x, y, z
        return self.transformed(matrix)

    def scaled(self, x, y=None, z=None):
        return self.transformed(np.diag([x, x, x, 1] if y is None else [x, y, z, 1]))

    def turned(self, x=0, y=0, z=0):
        """Turned about x, then y, then z, in degrees."""
        matrix = np.eye(4)
        matrix[:3, :3] = Rotation.from_euler("xyz", (x, y, z), degrees=True).as_matrix()
        return self.transformed(matrix)

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def placed(self):
        return self.points @ self.matrix[:3, :3].T + self.matrix[:3, 3]

    def is_mirrored(self):
        return np.linalg.det(self.matrix) < 0

    def normals(self):
        """The outward normal at every placed point."""
        points = self.placed()
        around = np.gradient(points, axis=1)
        if np.allclose(points[:, 0], points[:, -1]):
            around[:, 0] = around[:, -1] = points[:, 1] - points[:, -2]
        normals = unit(np.cross(around, np.gradient(points, axis=0)))
        for pole, neighbour in ((0, 1), (-1, -2)):
            if np.abs(around[pole]).max() < 1e-6:
                normals[pole] = unit(normals[neighbour].mean(axis=0))
        return -normals if self.is_mirrored() else normals

    def mesh(self, smooth=False):
        """Placed vertices, their UVs and the triangles, at the game's or the smooth detail."""
        step = 1 if smooth else FINE
        points = self.placed()[::step, ::step]
        uvs = np.stack(np.meshgrid(refined(self.us)[::step], refined(self.vs)[::step]), axis=-1)
        index = np.arange(points[..., 0].size).reshape(points.shape[:2])
        a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
        triangles = np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)
        vertices = points.reshape(-1, 3)
        first, second, third = (vertices[triangles[:, corner]] for corner in range(3))
        triangles = triangles[
            np.linalg.norm(np.cross(second - first, third - first), axis=1) > 1e-8
        ]
        return vertices, uvs.reshape(-1, 2), triangles[:, ::-1] if self.is_mirrored() else triangles


def sheet(function, columns, rows):
    """The surface of `function(u, v) -> (x, y, z)` over the unit square."""
    us, vs = np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1)
    coordinates = np.broadcast_arrays(*function(*np.meshgrid(refined(us), refined(vs))))
    return Surface(np.stack(coordinates, axis=-1).astype(float), us, vs)


def lathe(profile, sides=10):
    """(radius, z) pairs, from the bottom up, turned about the z axis."""
    return _sweep(_circle(sides), np.linspace(0, 1, sides + 1), profile)


def loft(outline, profile):
    """A closed anticlockwise (x, y) outline, stacked by (scale, z) pairs from the bottom up."""
    looped = np.array([outline[-1], *outline, *outline[:2]], float)
    ring = _through(looped)[FINE:-FINE]
    return _sweep(ring, _spacing(looped[1:-1]), profile)


def ball(x, y=None, z=None, sides=8, rings=5):
    """An ellipsoid with the given radii."""
    radii = (x, x, x) if y is None else (x, y, z)
    sphere = sheet(_on_sphere, sides, rings)
    return replace(sphere, points=sphere.points * radii)


def box(x, y, z, bevel):
    """A box with the given half sizes and rounded edges."""
    a, b = x - bevel, y - bevel
    outline = [(-a, y), (-x, b), (-x, -b), (-a, -y), (a, -y), (x, -b), (x, b), (a, y)]
    inset = 1 - bevel / min(x, y)
    return loft(outline, [(0, -z), (inset, -z), (1, bevel - z), (1, z - bevel), (inset, z), (0, z)])


def plate(outline, thickness):
    """A cushion on an anticlockwise (x, y) outline that can all be seen from the origin."""
    return loft(outline, [(0, -thickness), (1, 0), (0, thickness)])


def hoop(radius, thickness, sides=10, rings=4):
    """A torus about the z axis, with its seam on the inside."""

    def point(u, v):
        reach = radius - thickness * np.cos(2 * np.pi * v)
        angle = 2 * np.pi * u
        return -reach * np.sin(angle), reach * np.cos(angle), -thickness * np.sin(2 * np.pi * v)

    return sheet(point, sides, rings)


def tube(path, sides=6, flat=1.0, across=(1, 0, 0), segments=None):
    """A smooth tube through (x, y, z, radius) points; a radius of 0 closes an end.

    Its section keeps the full radius along `across` and `flat` times that the other way. It has
    a ring at each point, or `segments` stretches between rings if that is given.
    """
    path = np.array(path, float)
    distance = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path[:, :3], axis=0), axis=1))]
    curve = CubicSpline(distance, path[:, :3], bc_type="natural")
    if segments:
        steps = np.linspace(0, len(path) - 1, segments + 1)
        distance = np.interp(steps, range(len(path)), distance)
        path = np.c_[curve(distance), PchipInterpolator(range(len(path)), path[:, 3])(steps)]
    centres, tangents = curve(refined(distance)), unit(curve(refined(distance), 1))
    side, circle, rings = np.array(across, float), _circle(sides), []
    for centre, tangent, radius in zip(centres, tangents, _through(path[:, 3])):
        side = unit(side - tangent * (side @ tangent))
        rings.append(centre + radius * circle @ [np.cross(side, tangent) * flat, side])
    return Surface(np.array(rings), np.linspace(0, 1, sides + 1), _spacing(path))


def blob(lumps, sides, rings, blend=0.15):
    """Ellipsoids, as (centre, radii) pairs, melted into one skin around the origin."""
    sphere = ball(1, sides=sides, rings=rings)
    near = np.zeros(sphere.points.shape[:2])
    far = near + 2 * max(np.linalg.norm(centre) + max(radii) for centre, radii in lumps)
    for _ in range(24):
        middle = (near + far) / 2
        points = sphere.points * middle[..., None]
        gaps = [(np.linalg.norm((points - c) / r, axis=-1) - 1) * min(r) for c, r in lumps]
        inside = sum(np.exp(-4 * gap / blend) for gap in gaps) > 1
        near, far = np.where(inside, middle, near), np.where(inside, far, middle)
    return replace(sphere, points=sphere.points * near[..., None])


def _fine_steps(knots):
    return np.linspace(0, knots - 1, (knots - 1) * FINE + 1)


def _through(values):
    """A curve through the values that never overshoots them, so flats stay flat."""
    return PchipInterpolator(range(len(values)), values)(_fine_steps(len(values)))


def _spacing(points):
    lengths = np.linalg.norm(np.diff(points, axis=0), axis=1)
    total = np.r_[0, np.cumsum(lengths + 0.15 * lengths.mean())]
    return total / total[-1]


def _circle(sides):
    angles = 2 * np.pi * _fine_steps(sides + 1) / sides
    return np.stack([-np.sin(angles), np.cos(angles)], axis=-1)


def _on_sphere(u, v):
    radius = np.sin(np.pi * v)
    return -radius * np.sin(2 * np.pi * u), radius * np.cos(2 * np.pi * u), -np.cos(np.pi * v)


def _sweep(ring, us, profile):
    profile = np.array(profile, float)
    scales, heights = _through(profile).T
    flat = scales[:, None, None] * ring
    points = np.dstack([flat, np.broadcast_to(heights[:, None], flat.shape[:2])])
    return Surface(points, us, _spacing(profile * (np.abs(ring).max(), 1)))
