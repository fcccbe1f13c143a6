"""A place while it is being laid out: its ground, its props and the rules they obey."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from art.places.canvas import Canvas
from art.places.colour import smoothstep
from art.places.ground import HALF_WIDTH, Grid
from art.places.routes import Routes, profile
from art.places.shapes import curve

TEXTURE_SIZE = 1792

# Bearings of the four plots that the enemies' paths leave free. The first is ahead at the start.
AHEAD, RIGHT, BEHIND, LEFT = 247.5, 157.5, 67.5, 337.5
_PLOT_DISTANCE = 1350

# Enemies wade through grass and flowers lower than this, beside their feet, and pass under
# anything higher than that; how far each kind reaches to the side is in `routes`.
_ANKLE, _HEADROOM = 34, 120


@dataclass(frozen=True)
class Settings:
    """A level's row of the levels table; the four numbers are half of their world values."""

    sky: int
    day_sound: str
    night_sound: str
    camera_distance: int = 410
    fog_distance: int = 270
    camera_height_fix: int = 15
    height_fix: int = 0
    butterflies: bool = False
    snow: bool = False
    cave: bool = False
    night_only: bool = False
    ground_cells: int = 36


def polar(bearing, distance):
    """The (x, z) at a bearing, in degrees from +x towards +z."""
    angle = np.radians(bearing)
    return np.stack([np.cos(angle) * distance, np.sin(angle) * distance], -1)


def _reach(points):
    return np.hypot(points[:, 0], points[:, 2]).max()


def _footprint(points):
    return _reach(points[points[:, 1] < _HEADROOM])


def _elbow_room(points):
    """Crowns may overlap a little."""
    return max(_footprint(points), _reach(points) * 0.55)


class Place:
    def __init__(self, number, settings):
        self.number, self.settings = number, settings
        self.rng = np.random.default_rng(number)
        self.routes = Routes(number)
        self.grid = Grid(settings.ground_cells)
        self.ground = Canvas(self.grid, TEXTURE_SIZE, np.random.default_rng(100 + number))
        # Where the first landmark stands and how large it is: the subject of the level's button.
        self.subject = None
        self._props = []
        self._taken = np.zeros((0, 3))
        self._orbit = settings.camera_distance * 2

    def hills(self, height, start=1250, roughness=0.4):
        """A level centre in a shallow bowl, which keeps the camera up, and hills all round."""
        ground = self.ground
        lumps = np.clip(1 + ground.noise(380) * roughness, 0.25, 2)
        ground.height = smoothstep(330, 1100, ground.radius) * 30
        ground.height += smoothstep(start, 2350, ground.radius) * height * lumps

    def trails(self, count, half_width=52):
        """The region of winding trails from the centre to where most enemies come from."""
        trails = []
        for bearing in self.routes.busiest_bearings(count):
            swing = self.rng.normal(size=6) * (0, 16, 2, 2, 3, 3)
            trails.append(self.course(*zip(bearing + swing, np.linspace(0, 2750, 6))))
        return self.ground.line(trails, half_width) + self.ground.noise(150) * 8

    def traffic(self, half_width):
        """The region that any enemy crosses."""
        return self.ground.line(self.routes.tracks, half_width)

    def clearing(self, radius):
        return self.ground.radius - radius + self.ground.noise(130) * radius * 0.08

    @staticmethod
    def course(*stops):
        """A smooth line through (bearing, distance) stops."""
        return curve([polar(*stop) for stop in stops], 12 * len(stops))

    def landmark(self, shape, bearing, distance=None, turn=0):
        """Stands a large prop on levelled ground as near its wish as the paths allow.

        It faces the centre along the nearest axis, since the game spins props only about the
        axes; give a `turn` only to one that has nothing spinning. Returns its (x, z).
        """
        shape = shape.turned(turn - 90 - 90 * round(bearing / 90))
        points = shape.points
        radius = _footprint(points)
        reach = _reach(points)
        nearest = self._orbit + 60 + reach
        wish = polar(bearing, max(nearest, distance or _PLOT_DISTANCE - 200))
        offsets = np.mgrid[-1000:1001:25, -1000:1001:25].reshape(2, -1).T
        spots = wish + offsets
        outline = profile(shape)
        blocked = np.maximum(0, self.routes.intrusion(outline, spots))
        crowded = np.maximum(0, radius * 0.8 - self._room(spots))
        cost = np.hypot(*offsets.T) + 100 * blocked + 12 * crowded
        cost += 1e5 * ((np.hypot(*spots.T) < nearest) | (np.abs(spots).max(1) > 2400 - radius / 2))
        # Where no spot is out of every thief's reach, it stands at least off their paths.
        cost += 1e6 * (self.routes.clearance(spots) < radius)
        spot = spots[cost.argmin()]
        if self.routes.clearance(spot) < radius:
            raise ValueError(f"level {self.number}: the paths leave no room near bearing {bearing}")

        ground = self.ground
        level = smoothstep(radius + 300, radius + 40, ground.disc(spot, 0))
        level *= smoothstep(self._orbit - 200, self._orbit + 100, ground.radius)
        ground.height += (ground.sample(ground.height, *spot) - ground.height) * level
        self.put(shape, spot, _elbow_room(points))
        height = points[:, 1].max()
        self.subject = self.subject or (spot, max(reach * 2, height), height)
        return spot

    def put(self, shape, spot, radius=0):
        """Stands a prop at (x, z) without asking; others will keep `radius` away."""
        self._props.append((shape, spot, radius))
        if radius:
            self._taken = np.vstack([self._taken, (*spot, radius)])

    def scatter(
        self, make, count, ring, size=(0.85, 1.2), where=None, near=None, facing=False, soft=False
    ):
        """Plants up to `count` props from `make(rng)` wherever they fit.

        `ring` is the range of distances from the centre, or from the spot `near`. `where` is a
        mask of the ground, by default the fertile part. `facing` turns them to the centre.
        Enemies wade through `soft` props, such as grass, that are low enough, as long as they are
        not underfoot; anything else keeps out of their reach, however low it is.
        """
        where = self.ground.fertile if where is None else where
        variants = [make(self.rng) for _ in range(min(count, 5))]
        tries = count * 60 + 600
        spots = polar(self.rng.uniform(0, 360, tries), self.rng.uniform(*ring, tries))
        spots += (0, 0) if near is None else near
        likely = self.rng.random(tries) < self.ground.sample(where, *spots.T)
        spots = spots[likely & (np.abs(spots).max(1) < HALF_WIDTH - 90)]
        outlines = [variant.points for variant in variants]
        profiles = [profile(variant) for variant in variants]
        planted = []
        # Copies keep their distance from each other at first, and close up as room runs out.
        spacings = np.linspace(ring[1] * 1.6 / count**0.72, 0, len(spots))
        for spot, spacing in zip(spots, spacings):
            scale, variant = self.rng.uniform(*size), len(planted) % len(variants)
            points = outlines[variant] * scale
            if planted and np.hypot(*(planted - spot).T).min() < spacing:
                continue
            if not self._fits(points, profiles[variant] * scale, spot, soft):
                continue
            inward = np.degrees(np.arctan2(*-spot))
            turn = inward + self.rng.uniform(-25, 25) if facing else self.rng.uniform(0, 360)
            self.put(variants[variant].scaled(scale).turned(turn), spot, _elbow_room(points))
            planted.append(spot)
            if len(planted) == count:
                break

    def border(self, make, count, size=(1, 1.5)):
        """Lines the foot of the sky with props, behind the places where enemies appear."""
        for bearing in (np.arange(count) + self.rng.random(count) * 0.7) * 360 / count:
            way, shape = polar(bearing, 1), make(self.rng).scaled(self.rng.uniform(*size))
            # Where a path comes near, the prop steps back and then shrinks.
            for edge, scale in ((self.rng.uniform(2250, 2340), 1), (2410, 1), (2420, 0.7)):
                spot = way * min(edge / np.abs(way).max(), edge * 1.3)
                clear = self.routes.intrusion(profile(shape) * scale, spot)[0] <= 0
                if clear and self.ground.sample(self.ground.liquid, *spot) < 0.5:
                    self.put(shape.scaled(scale).turned(self.rng.uniform(0, 360)), spot, 60)
                    break

    def _room(self, spots):
        """How far (x, z) spots are from the nearest prop's edge."""
        gaps = np.linalg.norm(np.reshape(spots, (-1, 1, 2)) - self._taken[:, :2], axis=-1)
        return (gaps - self._taken[:, 2] * 0.8).min(1, initial=1e4)

    def _fits(self, points, outline, spot, soft=False):
        top = points[:, 1].max()
        # On a slope a crown hangs lower over the ground that rises, and whatever stands out over
        # the ground that falls away is higher above it.
        ground, rim = self.ground, spot + polar(np.arange(0, 360, 45), outline[:, 2].max())
        slope = ground.sample(ground.height, *rim.T) - ground.sample(ground.height, *spot)
        outline = outline + (min(0, -slope.max()), max(0, -slope.min()), 0)
        if self.routes.intrusion(outline, spot, soft and top <= _ANKLE)[0] > 0:
            return False
        if self._room(spot)[0] < _elbow_room(points) * 0.7:
            return False
        distance = np.hypot(*spot)
        if distance - _reach(points) < self._orbit + 30:
            return top < self._sight_line(spot, distance)
        return not self._hides_subject(spot, distance, top)

    def _hides_subject(self, spot, distance, top):
        if self.subject is None or top < 65:
            return False
        centre, size, _ = self.subject
        away = np.hypot(*centre)
        aside = abs(spot[0] * centre[1] - spot[1] * centre[0]) / away
        return spot @ centre > 0 and distance < away and aside < size * 0.5 + 50

    def _sight_line(self, spot, distance):
        """How tall a prop may be under the lowest camera's view of the heroine."""
        ground = self.ground
        floor = ground.sample(ground.height, 0, 0)
        orbits = np.array([np.clip(distance, self._orbit / 2, self._orbit), self._orbit])
        rise = ground.sample(ground.height, *np.outer(spot / distance, orbits)) - floor
        cameras = 2 * (rise + 2 * self.settings.camera_height_fix) + orbits * 0.07
        line = (25 + (cameras - 25) * np.minimum(1, distance / orbits)).min()
        return min(line - (ground.sample(ground.height, *spot) - floor) - 6, 12 + distance * 0.1)

    def settle(self):
        """Fixes the mesh's heights and returns every prop standing on it."""
        ground, lines = self.ground, self.grid.lines
        heights = ground.sample(
            ndimage.uniform_filter(ground.height, 5), *np.meshgrid(lines, lines)
        )
        self.grid.heights = heights - heights.min() + 2.0 * self.settings.height_fix
        standing = []
        for shape, spot, radius in self._props:
            feet = spot + polar(np.arange(0, 360, 90), radius * 0.6)
            standing.append(shape.at(spot[0], self.grid.height_at(*feet.T).min(), spot[1]))
        return standing
