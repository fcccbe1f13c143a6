"""Plane geometry on (x, z) pairs: bearings, splines and picking points off a curve."""

import bisect
import math

# One radian of turning earns a curve as many points as this much length does.
TURN_WEIGHT = 45
SPLINE_STEPS = 16


def polar(degrees, distance):
    return (distance * math.cos(math.radians(degrees)), distance * math.sin(math.radians(degrees)))


def bearing(point):
    """Degrees from +x towards +z."""
    return math.degrees(math.atan2(point[1], point[0]))


def whole(point):
    return (round(point[0]), round(point[1]))


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def heading(a, b):
    return math.atan2(b[1] - a[1], b[0] - a[0])


def beside(a, b, t, offset):
    """The point a fraction t along a-b and `offset` units to the left of it."""
    x, z = mix(a, b, t)
    angle = heading(a, b)
    return (x - offset * math.sin(angle), z + offset * math.cos(angle))


def spline(points):
    """A dense centripetal Catmull-Rom curve through the points."""
    padded = [mix(points[1], points[0], 2), *points, mix(points[-2], points[-1], 2)]
    curve = [points[0]]
    for first in range(len(points) - 1):
        span = padded[first:first + 4]
        knots = [0]
        for a, b in zip(span, span[1:]):
            knots.append(knots[-1] + max(math.dist(a, b), 1e-6) ** 0.5)
        for step in range(1, SPLINE_STEPS + 1):
            t = knots[1] + (knots[2] - knots[1]) * step / SPLINE_STEPS
            row = span
            for width in (1, 2):
                row = [mix(row[i], row[i + 1], (t - knots[i]) / (knots[i + width] - knots[i]))
                       for i in range(len(row) - 1)]
            curve.append(mix(row[0], row[1], (t - knots[1]) / (knots[2] - knots[1])))
    return curve


class Curve:
    """A dense polyline, measured so that bends get more points than straights."""

    def __init__(self, points):
        self.points = points
        self.marks = [0]
        headings = [heading(a, b) for a, b in zip(points, points[1:])]
        for i, (before, now) in enumerate(zip(headings[:1] + headings, headings)):
            turn = abs(math.remainder(now - before, math.tau))
            length = math.dist(points[i], points[i + 1])
            self.marks.append(self.marks[-1] + length + TURN_WEIGHT * turn)
        self.measure = self.marks[-1]

    def pick(self, count):
        """`count` evenly spread points: never the start, always the end."""
        picked = []
        for number in range(1, count):
            mark = self.measure * number / count
            i = bisect.bisect_right(self.marks, mark) - 1
            t = (mark - self.marks[i]) / (self.marks[i + 1] - self.marks[i])
            picked.append(mix(self.points[i], self.points[i + 1], t))
        return picked + [self.points[-1]]
