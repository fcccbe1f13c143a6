"""Where a level's enemies run, so that props keep out of their way."""

import json

import numpy as np
from scipy.spatial import cKDTree

from art.common.paths import LEVEL_DATA
from art.places.canvas import dense

# From the units of the level files to the world's (x, z).
_TO_WORLD = np.array([5, -5])
_GORILLA, _ROCKET = 1, 2
_BIKE, _PARACHUTE = 1, 2

# How far each kind of thief reaches to either side of its way, in bands of height above the
# ground: (from, to, half width). Anything lower than the lowest band is waded through, and
# anything higher than the highest is passed under. A gorilla swings its arms wide and low; a
# rocket flies 50 above the ground. The second of each pair is where its feet or wheels tread,
# which even grass keeps out of.
WALKER = ((6, 36, 21), (36, 84, 27)), ((6, 36, 13),)
RIDER = ((6, 105, 28),), ((6, 36, 25),)
GORILLA = ((6, 10, 36), (10, 125, 76), (125, 162, 40)), ((6, 36, 37),)
ROCKET = ((32, 126, 27),), ()


def _track(record):
    """Points along an enemy's way over the ground; a parachutist's first leg is in the air.

    The thief walks straight from one point of its path to the next.
    """
    stops = [(record["x"], record["z"]), *record["path"]]
    return np.array(stops[record["TypMalpy"] == _PARACHUTE :]) * _TO_WORLD


def profile(shape):
    """The lowest and highest point of each of a shape's faces and how far it reaches from the
    shape's foot. A face can be long, such as a trunk's, so its corners alone would not do."""
    corners = np.concatenate([piece.points[piece.faces] for piece in shape.pieces])
    sideways = np.hypot(corners[..., 0], corners[..., 2]).max(1)
    return np.column_stack([corners[..., 1].min(1), corners[..., 1].max(1), sideways])


def _reach(record):
    if record["meshType"] == _ROCKET:
        return ROCKET
    if record["meshType"] == _GORILLA:
        return GORILLA
    return RIDER if record["TypMalpy"] == _BIKE else WALKER


class Routes:
    """The ways of every enemy of the level, at every time of day."""

    def __init__(self, number):
        records = json.loads((LEVEL_DATA / f"level{number:02}.json").read_text())
        legs = [_track(record) for record in records]
        self.tracks = [dense(stops, 20) for stops in legs]
        self._tree = cKDTree(np.vstack(self.tracks))
        # Close enough together to stand for the straight lines between a path's points.
        kinds = {}
        for record, stops in zip(records, legs):
            kinds.setdefault(_reach(record), []).append(dense(stops, 4))
        self._kinds = {reach: cKDTree(np.vstack(tracks)) for reach, tracks in kinds.items()}

    def clearance(self, points):
        """The distance of (x, z) points from the nearest path."""
        return self._tree.query(points)[0]

    def intrusion(self, profile, spots, trodden_only=False):
        """How far a prop, stood at each of the (x, z) `spots`, reaches into the way of the nearest
        thief that could bump into it, or only under its feet; not above 0 where none could. See
        `profile`."""
        spots = np.reshape(spots, (-1, 2))
        low, high, sideways = profile.T
        worst = np.full(len(spots), -1e4)
        for (reach, tread), tree in self._kinds.items():
            distance = tree.query(spots)[0]
            for bottom, top, half_width in tread if trodden_only else reach:
                inside = (high >= bottom) & (low < top)
                if inside.any():
                    worst = np.maximum(worst, sideways[inside].max() + half_width - distance)
        return worst

    def busiest_bearings(self, count, radius=1100):
        """Degrees from +x towards +z at which most paths cross a circle, well apart."""
        points = self._tree.data[np.abs(np.hypot(*self._tree.data.T) - radius) < 100]
        crossings = np.degrees(np.arctan2(points[:, 1], points[:, 0]))
        bearings = np.arange(360)

        def apart(bearing):
            return np.abs((bearings[:, None] - bearing + 180) % 360 - 180)

        traffic = np.exp(-((apart(crossings) / 6) ** 2)).sum(1) + 1e-6
        chosen = []
        for _ in range(count):
            chosen.append(int(traffic.argmax()))
            traffic *= apart(chosen[-1])[:, 0] > 200 / count
        return chosen
