"""Where the heroine's swing carries a point of the hammer, and where its head must therefore be."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

from art.figures.heroine import GRIP, HIP, SHOULDERS

REACH = 14.0  # from her feet to where a strike lands; the game shows her ten times as large
_OFF_CENTRE = -0.7  # the head sits a little toward her hammer hand


@dataclass(frozen=True)
class Pose:
    """Forward pitch of the arms and of the body, in degrees."""

    arms: float
    body: float

    def carry(self, point):
        """From the hammer's axes, whose origin is the grip, to the heroine's."""
        return _pitched(_pitched(np.add(point, GRIP), SHOULDERS, self.arms), HIP, self.body)

    def origin_of(self, point):
        """The inverse of `carry`."""
        return _pitched(_pitched(point, HIP, -self.body), SHOULDERS, -self.arms) - GRIP


@dataclass(frozen=True)
class Swing:
    """The angles that the game plays for one hammer."""

    wind_back: Pose
    impact: Pose

    def head_centre(self, height):
        """Where a head must be to come down at full reach, `height` above the ground."""
        return self.impact.origin_of((_OFF_CENTRE, -REACH, height))

    def markers(self, half_length):
        """The points that lie straight ahead at impact and straight behind at the wind-back."""
        height = self.wind_back.carry(self.head_centre(half_length))[2] - half_length
        return {
            "front": self.impact.origin_of((0, -REACH, 0)),
            "back": self.wind_back.origin_of((0, REACH, height)),
        }


def _pitched(point, pivot, degrees):
    return Rotation.from_euler("x", degrees, degrees=True).apply(np.subtract(point, pivot)) + pivot
