"""Painted landscape: plants, hills and skies, and the jungle clearing behind most scenes."""
import random
from typing import NamedTuple

from art.pictures.motifs import bunch, flower, frond, leaf
from art.pictures.style import (
    DEEP_LEAF, INK, LEAF, PINK, RED, STONE, WOOD, Tone, glow, rays, solid, sparkle,
)
from art.pictures.svg import (
    at, box, circle, clip, ellipse, fill, linear, mix, polygon, puff, radial, rounded, stroke, tint,
)

FOREST_INK = "#14401f"


def palm(tone=LEAF, lean=18, line=1.2, ink=FOREST_INK, bark=WOOD, fruit=False):
    """A palm about 130 high, standing on the origin."""
    trunk = ""
    for i in range(8):
        t, width = i / 8, 6.4 - i * 0.33
        x, dx = lean * t * t, lean * (2 * t + 0.125) / 8
        trunk += solid(
            rounded(
                [
                    (x - width * 0.8, -100 * t),
                    (x + width * 0.8, -100 * t),
                    (x + dx + width, -100 * t - 14),
                    (x + dx - width, -100 * t - 14),
                ],
                2,
            ),
            bark,
            line,
            1.1,
            ink=ink,
        )
    back = tone.towards(tone.dark, 0.55)
    crown = "".join(
        at(0, 0, frond(shade, line / size, ink=ink), size, -turn if flip else turn, flip)
        for turn, size, shade in (
            (-62, 0.46, back),
            (24, 0.46, back),
            (-34, 0.56, tone),
            (-2, 0.6, tone),
        )
        for flip in (False, True)
    )
    return (
        trunk
        + (at(lean + 2, -88, bunch(line * 4), 0.25, 20) if fruit else "")
        + at(lean, -102, crown)
    )


def bush(x, y, radius, tone, rng, line=1.5, ink=FOREST_INK):
    """A leafy mass, lit on its upper left."""
    r = radius
    light = fill(puff(x - r * 0.16, y - r * 0.3, r * 0.74, r * 0.52, 8, rng), tone.light, 0.5)
    tufts = "".join(
        f"M{x + rng.uniform(-0.7, 0.5) * r:.1f},{y + rng.uniform(-0.3, 0.45) * r:.1f}"
        f"q{r * 0.1:.1f},{r * 0.13:.1f} {r * 0.22:.1f},0"
        for _ in range(5)
    )
    return solid(
        puff(x, y, r, r * 0.8, 10, rng),
        tone,
        line,
        0,
        light + stroke(tufts, tone.dark, r * 0.045, 0.7),
        ink,
    )


def cloud(x, y, width, rng, colours=("#ffffff", "#d3ecff"), opacity=1):
    heaps = "".join(
        circle(x + width * along, y - width * rise * 0.55, width * rise * rng.uniform(0.9, 1.1))
        for along, rise in ((-0.36, 0.1), (-0.19, 0.16), (0.02, 0.21), (0.22, 0.14), (0.37, 0.09))
    )
    return clip(
        box(x - width * 0.47, y - width, width * 0.94, width * 1.02, width * 0.09),
        fill(heaps, linear((0.2, colours[0]), (0.85, colours[1])), opacity),
    )


def grass(x, y, size, colour):
    return at(
        x,
        y,
        fill("M-6,0Q-7,-6 -11,-10Q-4,-8 -2,-3Q-2,-10 1,-15Q3,-9 3,-3Q6,-8 11,-9Q7,-5 6,0Z", colour),
        size / 15,
    )


def rock(x, y, size, tone=STONE, line=1.5, ink=INK):
    outline = rounded([(-50, 4), (-42, -34), (-10, -56), (30, -44), (52, -8), (44, 6)], 12)
    return at(
        x,
        y,
        solid(
            outline,
            tone,
            line * 100 / size,
            7,
            fill(polygon([(12, -24), (34, -48), (60, 10), (2, 10)]), tone.dark, 0.45),
            ink,
        ),
        size / 100,
    )


def fern(x, y, size, turn, tone=DEEP_LEAF, line=2.2, ink=FOREST_INK):
    """Broad leaves and fronds fanning out from (x, y), for the edges of a scene."""
    plant = "".join(
        at(
            x,
            y,
            frond(tone.towards(tone.dark, 0.4), line * 80 / size, 16, ink),
            size / 80,
            turn + offset,
        )
        for offset in (-46, -14, 18, 48)
    )
    return (
        plant
        + "".join(
            at(
                x,
                y,
                leaf(tone, line * 100 / size / reach, ink),
                size / 100 * reach,
                turn + offset,
            )
            for offset, reach in ((-34, 0.8), (36, 0.78), (0, 0.95))
        )
    )


class Hour(NamedTuple):
    """The colours of one time of day. `wash` and its share tint everything under the sky."""

    sky: tuple
    clouds: tuple
    haze: str
    sun: str
    wash: tuple


DAY = Hour(
    ("#1b8ff0", "#62ccff", "#dcf8ff"), ("#ffffff", "#c5e8ff"), "#9fdcee", "#fffbd0", ("#ffffff", 0)
)
AFTERNOON = Hour(
    ("#7a3aa8", "#ff7a59", "#ffdc6a"),
    ("#ffd9b0", "#f58a7a"),
    "#e8857a",
    "#fff3a0",
    ("#e0601c", 0.17),
)
NIGHT = Hour(
    ("#0a0e3c", "#1f2f86", "#4a6cc4"),
    ("#6678c8", "#2c3c90"),
    "#33489c",
    "#e8f0ff",
    ("#0c1660", 0.56),
)


def sky(width, height, hour, rng, sun):
    """The sky down to the horizon at `height`; `sun` is given in shares of that area."""
    x, y, unit = sun[0] * width, sun[1] * height, height / 100
    picture = fill(
        box(-1, -1, width + 2, height * 1.4),
        linear((0, hour.sky[0]), (0.42, hour.sky[1]), (0.7, hour.sky[2])),
    )
    if hour is NIGHT:
        picture += "".join(
            sparkle(
                rng.uniform(0, width),
                rng.uniform(0, height * 0.8),
                unit * rng.uniform(0.8, 2.6),
                "#fff6c8",
            )
            for _ in range(int(20 * width / height))
        )
    else:
        picture += rays(x, y, max(width, height) * 0.8, hour.sun, 0.42, 16)
    picture += (
        glow(x, y, 42 * unit, hour.sun, 0.5 if hour is NIGHT else 0.95)
        + fill(circle(x, y, 11 * unit), hour.sun)
    )
    if hour is NIGHT:
        picture += fill(
            "".join(
                circle(x + dx * unit, y + dy * unit, r * unit)
                for dx, dy, r in ((-4, -3, 2.6), (4, 3, 3.2), (-2, 6, 1.5), (4, -6, 1.4))
            ),
            "#b4c4f0",
        )
    count = max(2, round(2 * width / height))
    for i in range(count):
        across, down = (i + rng.uniform(0.2, 0.8)) * width / count, height * rng.uniform(0.28, 0.62)
        if abs(across - x) > 30 * unit:
            picture += cloud(across, down, unit * rng.uniform(30, 50), rng, hour.clouds, 0.92)
    return picture


def _ranges(width, horizon, unit, hour, rng):
    """Far mountains, with the thieves' volcano among them."""
    far = mix(mix(hour.haze, hour.sky[0], 0.42), "#5560b0", 0.2)
    x = width * 0.74
    picture = "".join(
        fill(
            puff(
                x + (i * i * 1.1) * unit,
                horizon - (39 + i * 4.5) * unit,
                (2.5 + i * 1.5) * unit,
                (2 + i) * unit,
                7,
                rng,
            ),
            hour.clouds[0],
            0.75 - i * 0.12,
        )
        for i in range(4)
    )
    cone = "M-36,0Q-12,-14 -6,-35Q0,-37 6,-35Q12,-14 38,0Z"
    flows = (
        "M-3.6,-35Q-4.4,-30 -7,-26T-10,-19M0.6,-35Q1.6,-31 0.4,-28T1.4,-23M4,-35Q5.4,-29 8.4,-23"
    )
    slopes = (
        fill("M2,-36Q5,-14 12,0H40V-36Z", "#2c2060", 0.16)
        + stroke(flows, "#ff7a48", 1.3)
        + stroke(flows, "#ffd870", 0.45)
    )
    crater = (
        glow(0, -36, 11, "#ff9a50", 0.6)
        + fill(ellipse(0, -35, 5.9, 1.2), linear("#ff7a48", "#ffd870"))
    )
    picture += at(
        x,
        horizon,
        fill(cone, linear(mix(far, "#4c3070", 0.55), hour.haze)) + clip(cone, slopes) + crater,
        unit,
    )
    for rise, colour in (
        (25, far),
        (17, mix(far, "#2f9a78" if hour is DAY else hour.sky[0], 0.45)),
    ):
        count = int(width / unit / 17) + 3
        ridge = [
            (
                (i - 1) * 17 * unit,
                horizon
                - rise * unit * (rng.uniform(0.75, 1.1) if i % 2 else rng.uniform(0.3, 0.55)),
            )
            for i in range(count)
        ]
        picture += fill(
            rounded(
                [*ridge, (width + 40 * unit, horizon + 9 * unit), (-20 * unit, horizon + 9 * unit)],
                5 * unit,
            ),
            linear(colour, hour.haze),
        )
    return picture


def _tree_line(width, horizon, unit, rng):
    picture = ""
    for lift, haze, size in ((5, 0.5, 5.5), (0.5, 0.16, 6.5)):
        tone, ink = DEEP_LEAF.towards("#8fdcc0", haze), mix(FOREST_INK, "#6cc0a8", haze + 0.2)
        count = int(width / unit / size / 1.15) + 2
        for i in range(0, count, 3):
            tree = palm(
                LEAF.towards("#7fd0b0", haze + 0.1),
                rng.uniform(-25, 25),
                0.9,
                ink,
                WOOD.towards("#7fb0a0", haze + 0.1),
            )
            picture += at(
                (i + rng.uniform(-1, 1)) * size * 1.15 * unit,
                horizon - lift * unit,
                tree,
                unit * rng.uniform(0.017, 0.025) * size,
            )
        for i in rng.sample(range(count), count):
            shade = tone.towards(LEAF.mid, rng.uniform(0, 0.6 - haze))
            picture += bush(
                i * size * 1.15 * unit,
                horizon - (lift + rng.uniform(0, 2.5)) * unit,
                size * unit * rng.uniform(0.8, 1.15),
                shade,
                rng,
                unit * 0.14,
                ink,
            )
    return picture


def _meadow(width, height, horizon, unit, rng):
    depth = height - horizon
    edge = (
        f"M-2,{horizon + 3 * unit}"
        f"Q{width / 2},{horizon - 2 * unit} {width + 2},{horizon + 3 * unit}V{height + 2}H-2Z"
    )
    picture = (
        fill(edge, linear("#b9e84a", "#7ccc2c", "#3f9e28"))
        + stroke(edge, "#2f8a34", unit * 0.3, 0.5)
    )
    picture += fill(
        ellipse(width / 2, horizon + depth * 0.6, width * 0.42, depth * 0.36),
        radial((0, "#ffe9a0", 0.95), (0.6, "#f0d884", 0.7), (1, "#d8e060", 0)),
    )
    for _ in range(int(width / unit / 4)):
        near = rng.uniform(0.14, 1)
        patch = ellipse(
            rng.uniform(0, width),
            horizon + depth * near,
            unit * (4 + 9 * near),
            unit * (0.4 + 1.2 * near),
        )
        picture += fill(patch, rng.choice(["#2f8a34", "#e4ff7a"]), 0.15)
    for _ in range(int(width * depth / unit**2 / 40)):
        near = rng.uniform(0.12, 1)
        x, y, size = rng.uniform(0, width), horizon + depth * near, unit * (1 + 2.4 * near)
        if abs(x / width - 0.5) < 0.27 and 0.4 < near < 0.8:
            picture += fill(ellipse(x, y, size * 0.3, size * 0.13), "#c8a050", 0.6)
        elif rng.random() < 0.16:
            picture += at(
                x,
                y,
                flower(rng.choice([RED, PINK, Tone("#ffffff", "#ffffff", "#dde4ff")])),
                size / 125,
                squash=0.8,
            )
        else:
            picture += grass(x, y, size, rng.choice(["#3f9e28", "#56b42a", "#c4f05a"]))
    return picture


def washed(hour, drawing):
    """The drawing in the light of that hour."""
    return tint(*hour.wash, drawing) if hour.wash[1] else drawing


def clearing(width, height, hour=DAY, horizon=0.6, seed=1, sun=(0.3, 0.3)):
    """The heroine's clearing: sky, mountains, the jungle's edge and a meadow."""
    rng = random.Random(seed)
    level, unit = height * horizon, height * horizon / 60
    land = _tree_line(width, level, unit, rng) + _meadow(width, height, level, unit, rng)
    return (
        sky(width, level, hour, rng, sun)
        + _ranges(width, level - 4 * unit, unit, hour, rng)
        + washed(hour, land)
    )


def undergrowth(width, height, size, bloom=True):
    """Foliage reaching in from the two lower corners."""
    corner = fern(-size * 0.1, height + size * 0.12, size, -48, line=size / 110)
    if bloom:
        corner += at(size * 0.42, height - size * 0.14, flower(), size / 330, 12)
    return corner + at(width, 0, corner, flip=True)
