"""The sky boxes: jungle hills, open sea, far mountains and badlands, at three times of day."""

from dataclasses import dataclass
from functools import cache

import numpy as np
from scipy import ndimage

from art.places import gl
from art.places.colour import blend, gradient, rgb, smoothstep, to_image

WALL_SIZE = 768
WALL_DISTANCE = 2400
# The middle of a wall is this far above the ground at the centre.
WALL_MIDDLE = 400
WALLS = {"front": (1, 0, 0), "back": (-1, 0, 0), "left": (0, 0, 1), "right": (0, 0, -1)}
TIMES = ["dzien", "wieczor", "noc"]

# The panorama is painted on a cylinder that touches the walls, this many units to a pixel.
_PIXEL = 4
_QUARTER = np.pi / 2 * WALL_DISTANCE
_BOTTOM, _TOP = -100, 2800
# The camera's usual height.
_EYE = 350

# The open sea where a ground's water runs into the walls, by day and at night. The ground has one
# texture for the day and the afternoon, so the afternoon's sea starts from the day's colour.
OPEN_SEA = {"day": "1b8dd0", "night": "040818"}
# The sea is that colour up to this height on the walls, above the highest point at which the
# ground meets them (the corners, which show the panorama drawn larger).
_CALM = 100


@dataclass(frozen=True)
class Mood:
    sky: str
    cloud: str
    # What the land's colours are multiplied by.
    light: tuple
    # From the calm water to the horizon.
    sea: str
    open_sea: str = OPEN_SEA["day"]


_MOODS = {
    "dzien": Mood(
        "dff6ff 9fdcff 62b8fa 4a9cf0 3f86e4",
        "b4d4f4 e6f2ff ffffff",
        (1, 1, 1),
        "2a9ad8 6cc4ee",
    ),
    "wieczor": Mood(
        "ffe08a ffab52 f4766a b85c96 6c4a9c",
        "d0648a ff9f72 ffe6ae",
        (1.05, 0.7, 0.62),
        "2a8cc4 8c86b4 ffb070",
    ),
    "noc": Mood(
        "3c5ca8 263c88 172560 0e1642 090d2c",
        "1c2a66 30468c 5670b4",
        (0.1, 0.14, 0.36),
        "0c1a48 2c4890",
        OPEN_SEA["night"],
    ),
}


class _Panorama:
    """A strip whose ends join: all four walls, or the one that is repeated at night."""

    def __init__(self, quarters, mood, seed):
        self.quarters, self.mood, self.rng = quarters, mood, np.random.default_rng(seed)
        self.length = quarters * _QUARTER
        self.x = np.linspace(0, self.length, round(self.length / _PIXEL), False, dtype="f4")
        self.y = np.arange(_BOTTOM, _TOP, _PIXEL, dtype="f4")[:, None]
        column = gradient(mood.sky, (np.maximum(self.y - 150, 0) / 2300) ** 0.75)
        self.picture = column.repeat(len(self.x), 1)
        self.haze = rgb(mood.sky.split()[0])

    def _wave(self, wavelength, count=None):
        noise = self.rng.normal(size=count or len(self.x))
        noise = ndimage.gaussian_filter1d(noise, wavelength / _PIXEL / 4, mode="wrap")
        return noise / noise.std()

    def _window(self, centre, reach):
        """The columns near a place along the strip, and their offsets from it."""
        offsets = (self.x - centre + self.length / 2) % self.length - self.length / 2
        columns = np.flatnonzero(np.abs(offsets) < reach)
        return columns, offsets[columns]

    def _paint(self, columns, colour, cover):
        rows = np.flatnonzero(cover.any(1))
        if len(rows):
            rows = slice(rows[0], rows[-1] + 1)
            part = self.picture[rows, columns]
            colour = rgb(colour)
            blend(part, colour[rows] if colour.ndim == 3 else colour, cover[rows])
            self.picture[rows, columns] = part

    def _spread(self, per_quarter):
        count = round(per_quarter * self.quarters)
        return self.rng.permutation(np.arange(count) + self.rng.random(count)) * self.length / count

    def _land(self, colour, haze):
        colour = colour * np.float32(self.mood.light)
        return colour + (self.haze - colour) * np.asarray(haze, "f4")[..., None]

    def _mist(self, haze, top):
        """The haze thickens towards the foot of a mountain."""
        return haze + (1 - haze) * 0.6 * smoothstep(top * 0.7, 0, self.y)

    def stars(self):
        for centre in self._spread(420):
            columns, x = self._window(centre, 24)
            gap = np.hypot(x, self.y - self.rng.uniform(330, _TOP))
            size = 2.6 + 4.5 * self.rng.random() ** 4
            self._paint(columns, "f4f6ff", smoothstep(size * 1.9, size * 0.4, gap))

    def orb(self, centre, height, radius, colour, halo):
        columns, x = self._window(centre, radius * 8)
        gap = np.hypot(x, self.y - height)
        self._paint(columns, halo, smoothstep(radius * 8, 0, gap) ** 3 * 0.65)
        self._paint(columns, colour, smoothstep(radius + 4, radius - 4, gap))

    def moon(self, centre, height):
        self.orb(centre, height, 150, "fff9dc", "8fa8e8")
        for right, up, radius in ((-50, 45, 34), (48, -20, 44), (-30, -75, 22), (50, 80, 16)):
            columns, x = self._window(centre + right, 60)
            gap = np.hypot(x, self.y - height - up)
            self._paint(columns, "dcd6bc", smoothstep(radius + 5, radius - 5, gap))

    def clouds(self, per_quarter, heights, width):
        for centre in self._spread(per_quarter):
            base, half = self.rng.uniform(*heights), width * self.rng.uniform(0.6, 1.2)
            for row, count in ((1, 4), (0, 8)):
                for along in self.rng.permutation(np.linspace(-1, 1, count)):
                    radius = half * (0.3 - 0.17 * along**2) * self.rng.uniform(0.75, 1.2)
                    middle = base + radius * 0.4 + row * half * 0.24 * (1 - 0.5 * along**2)
                    columns, x = self._window(centre + along * half * (1 - 0.5 * row), radius + 9)
                    y = self.y - middle
                    cover = smoothstep(radius + 5, radius - 5, np.hypot(x, y * 1.15))
                    tone = (self.y - base) / half * 1.5 + (y - x * 0.5) / radius * 0.26 + 0.2
                    cover *= smoothstep(base - 12, base + 14, self.y)
                    self._paint(columns, gradient(self.mood.cloud, tone), cover)

    def peaks(self, per_quarter, heights, colours, haze, snow=False, base=-100):
        """`colours` are the shaded and the sunny side."""
        for centre in self._spread(per_quarter):
            top, slope = self.rng.uniform(*heights), self.rng.uniform(0.65, 1)
            columns, x = self._window(centre, min((top - base + 60) / slope, self.length / 2))
            outline = top - np.hypot(x, 25) * slope + self._wave(150)[columns] * 11
            below = np.maximum(top - self.y, 0)
            crest = self._wave(120, len(self.y))[:, None] * below * 0.12
            sunny = smoothstep(5, -5, x + crest)
            gullies = np.sin((x + crest) / (below + 60) * 9) * 0.12
            colour = gradient(colours, sunny * 0.7 + 0.15 + gullies)
            if snow:
                cap = smoothstep(4, -4, below - top * 0.27 + self._wave(60)[columns] * 24)
                blend(colour, gradient("b4c8f0 ffffff", sunny), cap)
            cover = smoothstep(3, -3, self.y - outline) * (self.y > base)
            self._paint(columns, self._land(colour, self._mist(haze, top)), cover)

    def mesas(self, per_quarter, heights, colours, haze):
        """Flat-topped cliffs of layered rock on slopes of scree."""
        for centre in self._spread(per_quarter):
            top, half = self.rng.uniform(*heights), self.rng.uniform(50, 210)
            columns, x = self._window(centre, half + top * 1.5 + 200)
            below = top - self.y + self._wave(200)[columns] * 4
            ledges = (
                smoothstep(0.1, 0.16, below / top) * 22 + self._wave(50, len(self.y))[:, None] * 4
            )
            width = half + ledges + below * 0.1 + np.maximum(below - top * 0.36, 0) * 1.1
            sunny = smoothstep(0.42, 0.36, x / width) + self._wave(45)[columns] * 0.1
            strata = np.tanh(self._wave(40, len(self.y))[:, None] * 3) * 0.11
            colour = gradient(colours, sunny * 0.55 + 0.2 + strata)
            cover = smoothstep(3, -3, np.maximum(np.abs(x) - width, -below))
            self._paint(columns, self._land(colour, self._mist(haze, top)), cover)

    def volcanoes(self, per_quarter, heights, haze):
        """Smoking, with lava that shines at every time of day."""
        for centre in self._spread(per_quarter):
            top = self.rng.uniform(*heights)
            for step in range(9, -1, -1):
                radius = 46 + step * 13
                columns, x = self._window(centre + step**1.6 * 11 + step % 2 * 30, radius + 9)
                y = self.y - top - step * 52
                smoke = gradient("5c4c60 b8a4a8", (y - x * 0.5) / radius * 0.45 + 0.45)
                cover = smoothstep(radius + 4, radius - 4, np.hypot(x, y * 1.15))
                self._paint(columns, self._land(smoke, haze), cover)
            columns, x = self._window(centre, min(top * 2, self.length / 2))
            below = top - self.y + self._wave(70)[columns] * 5
            width = 75 + np.maximum(below, 0) ** 1.3 * 0.2
            across = x / width + self._wave(150, len(self.y))[:, None] * 0.04
            rock = gradient(
                "40304c 94646c", 0.5 - across * 0.4 + np.tanh(np.sin(across * 14) * 4) * 0.12
            )
            colour = self._land(rock, self._mist(haze, top))
            tongues = (0.5 + 0.5 * np.cos(across * 11 + top)) ** 4 * (
                0.5 + 0.15 * np.sin(across * 4)
            )
            lava = smoothstep(4, -4, below - 20 - tongues * top)
            blend(colour, gradient("ffd848 ff7818 d8380c", below / top * 2), lava)
            self._paint(columns, colour, smoothstep(3, -3, np.maximum(np.abs(x) - width, -below)))

    def forest(self, height, swell, crown, colours, haze):
        """Rolling hills under rows of tree tops."""
        outline = height + self._wave(1100) * swell
        body = self._land(gradient(colours, np.full_like(self.picture[..., 0], 0.15)), haze)
        blend(self.picture, body, smoothstep(3, -3, self.y - outline))
        for row in range(3):
            for centre in self._spread(_QUARTER / crown / 1.5):
                radius = crown * self.rng.uniform(0.7, 1.3)
                columns, x = self._window(centre, radius + 6)
                y = self.y - outline[columns[0]] + crown * (row * 1.2 + self.rng.random() * 0.6)
                colour = gradient(colours, (y - x * 0.5) / radius * 0.5 + 0.35)
                cover = smoothstep(radius + 3, radius - 3, np.hypot(x, y * 1.2))
                self._paint(columns, self._land(colour, haze), cover)

    def firs(self, height, radius, colours, haze):
        """Rolling hills under rows of pointed trees."""
        outline = height + self._wave(900) * 32
        body = self._land(gradient(colours, np.zeros_like(self.picture[..., 0])), haze)
        blend(self.picture, body, smoothstep(3, -3, self.y - outline + radius * 2))
        for row in range(3):
            for centre in self._spread(_QUARTER / radius / 1.2):
                columns, x = self._window(centre, radius * 1.3)
                tip = outline[columns[0]] - radius * (row * 1.2 + self.rng.uniform(-0.6, 0.6))
                below = (tip - self.y) / radius
                width = (below * 0.3 + below * 1.4 % 1 * 0.2) * radius
                cover = smoothstep(2, -2, np.abs(x) - width) * (below > 0) * (below < 3)
                colour = gradient(colours, 0.85 - below * 0.25 - x / radius * 0.6)
                self._paint(columns, self._land(colour, haze), cover)

    def sea(self, horizon):
        """Flat and calm where the ground's sea meets it, then changing smoothly to the horizon."""
        rise = smoothstep(_CALM, horizon, self.y)
        colour = gradient(f"{self.mood.open_sea} {self.mood.sea}", rise).repeat(len(self.x), 1)
        glints = ndimage.gaussian_filter(
            self.rng.normal(size=colour.shape[:2]), (0.5, 9), mode="wrap"
        )
        glints = smoothstep(1.5, 2.6, glints / glints.std()) * smoothstep(_CALM, _CALM + 50, self.y)
        blend(colour, self.haze, glints * 0.4)
        blend(self.picture, colour, smoothstep(3, -3, self.y - horizon))

    def wall(self, forward):
        """The picture of the wall in that direction, as seen from the centre."""
        right = gl.view_axes(forward)[0]
        across = np.linspace(-1, 1, WALL_SIZE)
        x, _, z = (np.array(forward) + across[:, None] * right).T
        along = (np.arctan2(-z, x) + np.pi / 4) * WALL_DISTANCE
        height = WALL_MIDDLE - across[:, None] * WALL_DISTANCE
        # The corners are farther away, so what is on them is drawn larger.
        height = _EYE + (height - _EYE) / np.hypot(x, z) ** 0.8
        rows = np.clip((height - _BOTTOM) / _PIXEL, 0, len(self.y) - 1)
        columns = np.broadcast_to(along / self.length * len(self.x), rows.shape)
        soft = ndimage.gaussian_filter(
            self.picture, (0.6, 0.5, 0), mode=["nearest", "wrap", "wrap"]
        )
        bands = [
            ndimage.map_coordinates(band, [rows, columns], order=1, mode="grid-wrap")
            for band in soft.transpose(2, 0, 1)
        ]
        return to_image(np.stack(bands, -1))


def _jungle(sky, scale):
    sky.peaks(2.5, (520 * scale, 820 * scale), "3f86a0 7cc0a4", 0.4)
    sky.forest(350 * scale, 55, 34, "2f8c6a 7cc878", 0.4)
    sky.forest(215 * scale, 40, 52, "1f7444 62b846", 0.18)


def _ocean(sky, scale):
    sky.sea(250)
    sky.peaks(1.2, (350, 350 + 150 * scale), "2f8c7a 84c878", 0.3, base=242)


def _mountains(sky, scale):
    sky.peaks(3, (520 * scale, 760 * scale), "5c6cb4 a4acdc", 0.3, snow=True)
    sky.peaks(7, (340 * scale, 500 * scale), "48549c 98a0cc", 0.1, snow=True)
    sky.firs(250 * scale, 30, "38688c 6c9ca8", 0.3)
    sky.firs(165 * scale, 42, "24546c 4c8c84", 0.14)


def _badlands(sky, scale):
    sky.volcanoes(1.25, (480 * scale, 580 * scale), 0.14)
    sky.mesas(3, (320 * scale, 440 * scale), "8c4c6c f09c68", 0.22)
    sky.mesas(6, (190 * scale, 290 * scale), "783848 e07c48", 0.05)


SETS = {1: _jungle, 2: _ocean, 3: _mountains, 4: _badlands}


def _panorama(number, time, with_moon=False):
    night = time == "noc"
    sky = _Panorama(1 if night else 4, _MOODS[time], number)
    if night:
        sky.stars()
    if with_moon:
        sky.moon(_QUARTER / 2, 760)
    if time == "wieczor":
        sky.orb(_QUARTER * 2.15, 500, 170, "fffbd8", "ffe9a0")
    sky.clouds(2, (900, 1600), 380)
    sky.clouds(1.5 if night else 2.5, (330, 640), 300)
    sky.rng = np.random.default_rng(number)
    SETS[number](sky, 0.66 if night else 1)
    return sky


@cache
def pictures(number, time):
    """The files of one sky box by name."""
    if time == "noc":
        return {
            name: _panorama(number, time, with_moon=name == "front").wall(WALLS["front"])
            for name in ("front", "rest")
        }
    sky = _panorama(number, time)
    return {name: sky.wall(forward) for name, forward in WALLS.items()}
