"""Shock waves, the blast, lightning and the spells: shapes, and the pictures that lie on them."""

import numpy as np

from art.common import palette, shapes
from art.common.palette import BANANA, ORANGE, WHITE
from art.figures.figure import Piece, rigid
from art.figures.paint import Canvas, coverage, noise, polygon, repeated, smoothstep


def shock_ring():
    """Radius 1: a skirt along the ground that rears up at its rim."""
    return [shapes.lathe([(0.5, 0.03), (0.88, 0.04), (1.0, 0.08), (0.98, 0.24)], 28)]


def shock_ring_picture():
    canvas = _blank(512, 128)
    u, v = canvas.u, canvas.v
    flames = 1 - np.abs(repeated(u * 22, 1)) * 2
    crest = 0.74 + 0.25 * flames**1.6 * (0.4 + 0.6 * _around(u, 0, 9))
    trail = 0.62 - 0.62 * smoothstep(0.35, 0.9, _around(u, v * 0.4, 14))
    # White between two reds, so that it shows on sand, grass and snow alike.
    canvas.fill("#e8380c")
    canvas.fill(BANANA, 0.42 - v, soft=0.08)
    canvas.fill(WHITE, 0.5 - v, soft=0.06)
    canvas.fill("#e8380c", crest - 0.11 - v, soft=0.04)
    alpha = np.maximum(smoothstep(0.15, 0.4, v), 0.75 * smoothstep(trail, trail + 0.3, v))
    return np.dstack([canvas.rgb, alpha * coverage(v - crest)])


def forward_wave():
    """A bow wave of radius 1 that breaks toward -y and trails behind."""

    def shell(u, v):
        angle, back = np.pi * (0.02 + 0.96 * u), 1 - v
        radius = np.sin(np.minimum(back * 1.7, 1) * np.pi / 2) * (1 + 0.15 * back)
        return radius * np.cos(angle), -1 + 2.8 * back**1.9, 0.95 * radius * np.sin(angle)

    wave = shapes.sheet(shell, 12, 7)
    # From the player's side the shell is nearly edge on, so a wake lies under it.
    return [wave.scaled(1.15, 1.1, 0.05).moved(z=0.1), wave]


def forward_wave_picture():
    canvas = _blank(256, 256)
    u, v = canvas.u, canvas.v
    tongues = np.abs(repeated(u * 7, 1)) * 0.55 + 0.16 * noise(u * 9, 0, 0)
    canvas.fill("#1f7bff")
    canvas.fill("#4fdcff", 0.26 + tongues * 0.8 - v, soft=0.05)
    canvas.fill(WHITE, 0.58 + tongues * 0.55 - v, soft=0.04)
    alpha = smoothstep(0, 0.05, v - tongues) * (0.35 + 0.55 * smoothstep(0.1, 0.7, v))
    return np.dstack([canvas.rgb, alpha * _edge_fade(v, 0.03)])


def whirlwind():
    """A funnel of radius 2. It is drawn from one side, so its inner wall comes first."""
    profile = [(0.95, 0.02), (0.42, 0.22), (0.45, 0.6), (0.8, 1.2), (1.35, 1.8), (1.9, 2.5)]
    outside = shapes.lathe(profile, 22)
    inside = shapes.Surface(outside.points[:, ::-1] * (0.94, 0.94, 1), outside.us, outside.vs)
    return [inside, outside]


def whirlwind_picture():
    canvas, gusts = _gusts(turns=3, slant=5)
    canvas.fill("#8cc4e6")
    canvas.fill("#d4f2ff", 0.42 - gusts, soft=0.05)
    canvas.fill(WHITE, 0.62 - gusts, soft=0.04)
    canvas.fill("#e6c48e", canvas.v - 0.12, soft=0.3, opacity=0.8)
    alpha = 0.22 + 0.66 * smoothstep(0.38, 0.48, gusts)
    return np.dstack([canvas.rgb, alpha * _edge_fade(canvas.v, 0.08 + 0.1 * (1 - gusts))])


def twirl_spell():
    """Two sleeves of wind round the heroine, 200 world units to one."""
    inner = shapes.lathe([(0.26, -0.18), (0.32, 0.15), (0.46, 0.5), (0.66, 0.85)], 24)
    outer = shapes.lathe([(0.62, -0.19), (0.5, -0.02), (0.58, 0.22), (0.8, 0.45)], 24)
    return {"PlusX": [inner], "MinusX": [outer.turned(z=60)]}


def twirl_spell_picture():
    """The alpha is graded: the spell reveals and dissolves it with a moving threshold."""
    canvas, gusts = _gusts(turns=2, slant=3)
    canvas.fill("#a98cff")
    canvas.fill(WHITE, 0.55 - gusts, soft=0.35)
    return np.dstack([canvas.rgb, smoothstep(0.3, 0.85, gusts) * _edge_fade(canvas.v, 0.15)])


def direction_spell():
    """Two belts of arrows, each pointing the way it spins, 100 world units to one."""
    return {
        "PlusX": [shapes.lathe([(1.1, 0.3), (0.88, 0.72)], 24).mirrored()],
        "MinusX": [shapes.lathe([(1.42, -0.22), (1.14, 0.18)], 24)],
    }


def direction_spell_picture():
    canvas = _blank(512, 64)
    a, b = repeated(canvas.u * 4, 1) * 3.6, canvas.v - 0.5
    half = [(-1.45, 0.2), (0.6, 0.2), (0.55, 0.42)]
    arrow = polygon(a, b, [(-1.2, 0), *half, (1.45, 0), *((x, -y) for x, y in reversed(half))])
    canvas.fill(WHITE)
    canvas.fill(palette.RED, arrow + 0.01)
    canvas.fill(ORANGE, arrow + 0.14, soft=0.12)
    return np.dstack([canvas.rgb, coverage(arrow - 0.05)])


def arrow_picture():
    """The tracking arrow, pointing right. It is seen small, flat and see-through, so it is bold."""
    canvas = _blank(256, 128)
    a, b = canvas.u * 2 - 1, canvas.v - 0.5
    half = [(-0.62, 0.2), (0.16, 0.2), (0.1, 0.42)]
    arrow = polygon(a, b, [(-0.45, 0), *half, (0.88, 0), *((x, -y) for x, y in reversed(half))])
    canvas.fill("#1c0008")
    canvas.fill("#f00018", arrow)
    return np.dstack([canvas.rgb, coverage(arrow - 0.07)])


def fireball():
    """A mushroom of fire, 20 world units to one."""

    def paint(canvas):
        heat = canvas.z * 0.36 + 0.22 * canvas.noise(2.4) + 0.46
        canvas.fill("#b01e18")
        for colour, level in (
            ("#f0401a", 0.26),
            (ORANGE, 0.42),
            ("#ffc52a", 0.62),
            ("#fff6b8", 0.84),
        ):
            canvas.fill(colour, level - heat, soft=0.03)

    def puffs(count, reach, height, size):
        puff = shapes.ball(1, sides=9, rings=6)
        for i in range(count):
            radius = size * (1 + 0.16 * np.sin(i * 2.4))
            yield puff.turned(z=77 * i).scaled(radius).moved(reach, 0, height).turned(
                z=360 * i / count + height * 9
            )

    stem = shapes.ball(1, sides=9, rings=6).scaled(2.2, 2.2, 4.4).moved(z=3.6)
    surfaces = [stem, *puffs(7, 3.8, 0.9, 1.9), *puffs(6, 3.3, 7.6, 2.5), *puffs(1, 0, 9.2, 3.2)]
    spike = shapes.lathe([(0.5, -1), (1, -0.4), (0, 1)], 4).scaled(0.7, 0.7, 3.4).moved(z=5.6)
    surfaces += [spike.turned(x=48 + 14 * (i % 2), z=36 * i).moved(z=0.6) for i in range(10)]
    return rigid("fireball", [Piece(surface, paint, glow=0.9) for surface in surfaces])


def blast_ring():
    """Flat and toothed; it outruns the fireball, and passes the reach of 250 half-way out."""

    def point(u, v):
        radius = 6.2 - 0.5 * v - 0.6 * v * np.abs(np.sin(u * np.pi * 24))
        return -radius * np.sin(2 * np.pi * u), radius * np.cos(2 * np.pi * u), 0

    return [shapes.sheet(point, 48, 1)]


def lightning():
    """A forked bolt that rises 25 units. Drawn additively, each core outshines its halo."""
    trunk = [
        (0, 0, 0),
        (0.6, 0.3, 2),
        (-0.5, -0.5, 3.1),
        (0.9, 0.7, 6),
        (-0.7, 0.2, 7.2),
        (0.6, -1, 11),
    ]
    trunk += [(-1.1, 0.4, 12.5), (1.2, 1, 17), (-0.4, -0.6, 19), (1, 0, 25)]
    forks = [
        [(2.9, 1.2, 1.4), (2, 1.6, 3.4), (2.3, 0.6, 4.2), trunk[3]],
        [(-2.2, -2.6, 2.4), (-2.3, -1.2, 4.8), (-1.3, -1.4, 5.4), trunk[4]],
        [(-3.4, 2.4, 7), (-2, 2, 9.6), (-2.6, 1, 10.4), trunk[6]],
    ]
    sparks = [
        [
            (1.5 * np.cos(a), 1.5 * np.sin(a), 1.0),
            (0.5 * np.cos(a), 0.5 * np.sin(a), 0.25),
            (0, 0, 0),
        ]
        for a in range(6)
    ]
    limbs = [(trunk, 0.3), *((path, 0.14) for path in forks + sparks)]
    return [_jagged(path, radius * share) for path, radius in limbs for share in (1, 0.35)]


def _jagged(path, radius):
    """Level cross-sections keep the corners sharp."""
    knots = np.linspace(0, 1, len(path))

    def point(u, v):
        x, y, z = (np.interp(v, knots, axis) for axis in np.transpose(path))
        width = radius * np.interp(v, knots[:2], (0.15, 1))
        return x - width * np.sin(2 * np.pi * u), y + width * np.cos(2 * np.pi * u), z

    return shapes.sheet(point, 4, len(path) - 1)


def _blank(width, height):
    u, v = np.meshgrid((np.arange(width) + 0.5) / width, 1 - (np.arange(height) + 0.5) / height)
    return Canvas(np.dstack([u, v, u * 0]), u, v)


def _around(u, v, frequency):
    """Noise that joins itself where u wraps."""
    return noise(frequency * np.cos(2 * np.pi * u), frequency * np.sin(2 * np.pi * u), v)


def _gusts(turns, slant):
    canvas = _blank(256, 256)
    spiral = canvas.v * slant * 2 + canvas.u * turns
    streaks = 0.5 + 0.5 * np.sin(2 * np.pi * spiral)
    return canvas, 0.45 * streaks + 0.55 * _around(canvas.u, canvas.v * 22, 1.2)


def _edge_fade(v, width):
    return smoothstep(0, width, v) * smoothstep(0, width, 1 - v)
