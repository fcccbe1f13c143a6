"""Turns a laid-out place into the meshes and pictures that the game loads."""

from dataclasses import dataclass

import numpy as np

from art.places.ground import Model
from art.places.light import Lighting
from art.places.place import polar
from art.places.shapes import face_normals, join, unit
from art.places.swatches import DAYLIGHT, MOONLIGHT, Atlas

# Static props are merged into wedges round the centre, so that the view can cull most of them.
_SECTORS = 10


@dataclass
class Part:
    """One mesh of a scenery file. Its points are in the world; it spins about `pivot`."""

    name: str
    model: Model
    fogged: bool
    pivot: np.ndarray


class Props:
    """All the props of a place as flat arrays, one entry per vertex."""

    def __init__(self, pieces):
        self.swatches = list(dict.fromkeys(piece.swatch for piece in pieces))
        axles = {piece.axle.tobytes(): piece.axle for piece in pieces if piece.axle is not None}
        self.axles = list(axles.values())
        self.lamps = [self._lamp(piece) for piece in pieces if piece.swatch.glow]

        rows, faces, count = [], [], 0
        for piece in pieces:
            spinner = -1 if piece.axle is None else list(axles).index(piece.axle.tobytes())
            labels = np.tile([self.swatches.index(piece.swatch), spinner], (len(piece.points), 1))
            rows.append(np.column_stack([piece.points, unit(piece.normals), piece.tones, labels]))
            faces.append(piece.faces + count)
            count += len(piece.points)
        rows, welded = np.unique(np.vstack(rows).round(2) + 0.0, axis=0, return_inverse=True)
        self.faces = welded.ravel()[np.vstack(faces)]
        self.points, self.normals, self.tones = rows[:, :3], rows[:, 3:6], rows[:, 6]
        self.swatch, self.spinner = rows[:, 7:].T.astype(int)
        self.glows = np.array([swatch.glow > 0 for swatch in self.swatches])[self.swatch]
        directions = unit([end - pivot for pivot, end in self.axles] + [(0, 0, 0)])
        self.axial = (directions[self.spinner] * self.normals).sum(1)

    @staticmethod
    def _lamp(piece):
        colour = piece.swatch.pattern(np.array([0.5]))[0]
        return piece.points.mean(0), piece.swatch.glow, colour


def _seen(place, points, faces):
    """Which faces are above ground and turned to some position that the camera can take."""
    distance = place.settings.camera_distance * 2 + 30
    floor = place.grid.height_at(*np.zeros(2))
    bearing, tilt = (grid.ravel() for grid in np.meshgrid(range(0, 360, 12), range(0, 91, 10)))
    across = polar(bearing, distance * np.cos(np.radians(tilt)))
    eyes = np.insert(across, 1, floor + 2 * distance * np.sin(np.radians(tilt)), axis=1)
    normals = face_normals(points, faces)
    facing = (normals @ eyes.T).max(1) > (normals * points[faces[:, 0]]).sum(1)
    above = points[:, 1] > place.grid.height_at(points[:, 0], points[:, 2])
    return facing & above[faces].any(1)


class Scenery:
    def __init__(self, place):
        self.place = place
        props = Props(join(place.settle()).pieces)
        self.lighting = Lighting(place, props)
        self.ground = place.grid.model()
        night_only = place.settings.night_only
        atlas = Atlas(props.swatches, MOONLIGHT if night_only else DAYLIGHT)
        self.atlas = atlas.image
        self._points = props.points
        self._uv = atlas.uv(props.swatch, self.lighting.props, props.tones)

        first = props.faces[:, 0]
        still = (props.spinner[first] < 0) & _seen(place, props.points, props.faces)
        x, _, z = props.points[props.faces].mean(1).T
        sector = (np.arctan2(z, x) / (2 * np.pi) * _SECTORS // 1).astype(int) % _SECTORS
        # Where it is always night the props have their darkness baked, and need no fog.
        clear = props.glows[first] | night_only
        self.parts = []
        for index in range(_SECTORS):
            chosen = still & (sector == index) & (clear == night_only)
            self._add(f"sector{index}", props.faces[chosen], not night_only)
        if not night_only:
            self._add("lights", props.faces[still & clear], False)
        for index, (pivot, end) in enumerate(props.axles):
            name = f"{'xyz'[np.abs(end - pivot).argmax()]}rot{index}"
            self._add(name, props.faces[props.spinner[first] == index], not night_only, pivot)

    def _add(self, name, faces, fogged, pivot=(0, 0, 0)):
        if len(faces) == 0:
            return
        # Inner props first: they hide the outer ones, which then cost no texturing.
        faces = faces[np.argsort(np.hypot(*self._points[faces[:, 0]].T[::2]) // 150, kind="stable")]
        used, faces = np.unique(faces.ravel(), return_inverse=True)
        model = Model(self._points[used], self._uv[used], faces.reshape(-1, 3))
        self.parts.append(Part(name, model, fogged, np.array(pivot, float)))

    @property
    def triangles(self):
        return len(self.ground.faces) + sum(len(part.model.faces) for part in self.parts)
