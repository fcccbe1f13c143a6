"""Where a level's enemies run, so that props keep out of their way."""

import json

import numpy as np
from scipy.spatial import cKDTree

from art.common.paths import LEVEL_DATA
from art.places.canvas import dense

# From the units of the level files to the world's (x, z).
_TO_WORLD = np.array([5, -5])
_PARACHUTE = 2


def _track(record):
    """Points along an enemy's way over the ground; a parachutist's first leg is in the air."""
    stops = [(record["x"], record["z"]), *record["path"]]
    return dense(np.array(stops[record["TypMalpy"] == _PARACHUTE :]) * _TO_WORLD, 20)


class Routes:
    def __init__(self, number):
        records = json.loads((LEVEL_DATA / f"level{number:02}.json").read_text())
        self.tracks = [_track(record) for record in records]
        self._tree = cKDTree(np.vstack(self.tracks))

    def clearance(self, points):
        """The distance of (x, z) points from the nearest path."""
        return self._tree.query(points)[0]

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
