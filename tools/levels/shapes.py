"""The steps that a route is described with. README.md shows how they combine."""

import math
from dataclasses import dataclass

from curves import bearing, beside, polar, whole

CENTRE = (0, 0)
# Every terrain puts its large scenery near these points, between the axes and the diagonals.
PLOTS = ((-103, 249), (249, 103), (103, -249), (-249, -103))
PLOT_RADIUS = 68
BOW_STEPS = 16
ARC_STEP = 10  # degrees between the guide points of an arc
ON_THE_ARC = 12  # an enemy this close to an arc's beginning needs no waypoint there


# Places

def at(degrees, distance):
    """The whole-numbered point on a bearing whose distance from the centre rounds to `distance`."""
    x, z = polar(degrees, distance)
    corners = [(fx(x), fz(z)) for fx in (math.floor, math.ceil) for fz in (math.floor, math.ceil)]
    return min(corners, key=lambda corner: abs(math.hypot(*corner) - distance))


@dataclass(frozen=True)
class Area:
    """A rectangle in which each enemy gets a point of its own."""
    x_from: int
    x_to: int
    z_from: int
    z_to: int

    def place(self, number, spawn):
        # Irrational strides scatter successive records evenly, and the same way on every run.
        return whole((self.x_from + (self.x_to - self.x_from) * (number * 0.7548777 % 1),
                      self.z_from + (self.z_to - self.z_from) * (number * 0.5698403 % 1)))


def near(x, z, spread=10):
    return Area(x - spread, x + spread, z - spread, z + spread)


@dataclass(frozen=True)
class Rim:
    """Where a level's paths end: on a square of half-width `edge`, held between two distances."""
    edge: int
    nearest: int
    farthest: int

    def __call__(self, degrees, distance=None):
        """The rim point on a bearing."""
        to_edge = self.edge / max(map(abs, polar(degrees, 1)))
        return at(degrees, distance or round(min(max(to_edge, self.nearest), self.farthest)))

    def turn(self, degrees, distance=None):
        """The rim point this far round from the enemy's spawn: 180 is across, 0 the way it came."""
        return _RimFromSpawn(self, degrees, distance)


@dataclass(frozen=True)
class _RimFromSpawn:
    rim: Rim
    degrees: int
    distance: int

    def place(self, number, spawn):
        return self.rim(bearing(spawn) + self.degrees, self.distance)


# Waypoints. A bare (x, z) only guides the curve; these two become points of the path.

@dataclass(frozen=True)
class Corner:
    point: tuple
    in_one_leg: bool = False


def corner(point):
    """A point that the path must hold."""
    return Corner(point)


def straight(point):
    """A point that the path must hold, reached in a single leg."""
    return Corner(point, in_one_leg=True)


def exactly(*points):
    """These waypoints and no others between them."""
    return [straight(point) for point in points]


# Figures fill the gap between the point before them and the point after them.

@dataclass(frozen=True)
class Bow:
    """One bulge plus one S, each as a share of the gap's length; positive is to the left.

    The bulge changes by up to `give` hundredths where that keeps the curve off a landmark plot.
    """
    bulge: float
    wave: float
    give: int = 18

    def draw(self, start, end):
        changes = sorted(range(-self.give, self.give + 1), key=abs)
        curves = (self._curve(start, end, self.bulge + change / 100) for change in changes)
        return max(curves, key=_room_for_landmarks)

    def _curve(self, start, end, bulge):
        length = math.dist(start, end)
        shares = (step / BOW_STEPS for step in range(1, BOW_STEPS))
        return [beside(start, end, t, length * (bulge * math.sin(math.pi * t)
                                                + self.wave * math.sin(math.tau * t)))
                for t in shares]


def _room_for_landmarks(points):
    return min(PLOT_RADIUS, *(math.dist(point, plot) for point in points for plot in PLOTS))


def bend(share):
    return Bow(share, 0)


def snake(share):
    return Bow(0, share)


def gentle_bow(start, end):
    """The curve of an undescribed gap. It changes slowly with direction, so neighbours agree."""
    phase = 4 * math.atan2(end[1] - start[1], end[0] - start[0])
    return Bow(0.075 * math.sin(phase), 0.04 * math.cos(phase))


@dataclass(frozen=True)
class Zigzag:
    corners: int
    width: int

    def draw(self, start, end):
        return [corner(beside(start, end, (i + 1) / (self.corners + 1), self.width * (-1) ** i))
                for i in range(self.corners)]


def zigzag(corners, width):
    """Sharp corners, `width` to the left and to the right in turn."""
    return Zigzag(corners, width)


@dataclass(frozen=True)
class Around:
    degrees: int
    radius: int
    end_radius: int
    first_bearing: int

    def draw(self, start, end):
        first = bearing(start) if self.first_bearing is None else self.first_bearing
        steps = max(2, round(abs(self.degrees) / ARC_STEP))
        arc = [polar(first + self.degrees * i / steps,
                     self.radius + (self.end_radius - self.radius) * i / steps)
               for i in range(steps + 1)]
        entry = [] if math.dist(start, arc[0]) < ON_THE_ARC else [corner(arc[0])]
        return [*entry, *arc[1:-1], corner(arc[-1])]


def around(degrees, radius, end_radius=None, start=None):
    """An arc or spiral about the centre; positive turns from +x towards +z.

    It begins on the bearing `start`, by default that of the point before it.
    """
    return Around(degrees, radius, end_radius or radius, start)


def sweeps(bearings, radius, end_radius):
    """Arcs back and forth from one bearing to the next, closing in from one radius to the other."""
    radii = [radius + (end_radius - radius) * i / (len(bearings) - 1) for i in range(len(bearings))]
    return [around(bearings[i + 1] - bearings[i], radii[i], radii[i + 1], start=bearings[i])
            for i in range(len(bearings) - 1)]


DIRECT = straight(CENTRE)
NEARLY_STRAIGHT = Bow(0.015, 0.012, give=7)
