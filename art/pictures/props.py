"""Set dressing and comic-strip devices for the scenes."""
import random

from art.pictures.cast import figure, ground_shadow
from art.pictures.motifs import bunch, burst, curve, dust, star
from art.pictures.style import BLUE, GREEN, INK, ORANGE, PINK, RED, YELLOW, rays, solid
from art.pictures.svg import (
    at, box, ellipse, fill, polar, polygon, polyline, radial, rounded, stroke,
)

_PARTY = (RED, YELLOW, BLUE, GREEN, PINK, ORANGE)


def hoard(x, y, width, rows=4, seed=1):
    """A heap of bananas standing on (x, y)."""
    rng = random.Random(seed)
    step = width / (rows + 1)
    heap = ground_shadow(x, y, width * 0.68)
    for row in reversed(range(rows)):
        count = rows + 1 - row if row < rows - 1 else 1
        shade = YELLOW.towards(YELLOW.dark, 0.5)
        heap += fill(
            ellipse(x, y - step * (row * 0.62 + 0.3), max(0, count - 1) * step * 0.5, step * 0.4),
            shade.dark,
        )
        for i in rng.sample(range(count), count):
            place = x + (i - (count - 1) / 2) * step * 0.9, y - step * (row * 0.62 + 0.45)
            heap += at(*place, bunch(3), step / 66, rng.uniform(-24, 24), i * 2 >= count)
    return heap


def looter(x, y, unit, flip=False):
    """A thief who runs off with a bunch on his head."""
    return (
        ground_shadow(x, y, 3 * unit)
        + figure("thief/carry", x, y, unit, flip)
        + at(x, y - 8.1 * unit, bunch(), unit / 21, -14, flip)
    )


def dazed(name, x, y, unit, flip=False):
    """A sitting thief or gorilla with stars round his head."""
    height, reach = (14.5, 4.6) if name.startswith("gorilla") else (7, 3.2)
    top = y - height * unit
    orbit = stroke(ellipse(x, top, reach * unit, reach * unit * 0.26), "#fff", unit * 0.16, 0.85)
    stars = "".join(
        at(x + dx * reach * unit, top + dy * reach * unit, star(line=7), unit / 62, dx * 30)
        for dx, dy in ((-0.95, 0), (0.2, 0.24), (0.85, -0.16))
    )
    return (
        ground_shadow(x, y - unit, (reach + 0.6) * unit)
        + figure(name, x, y, unit, flip)
        + orbit
        + stars
    )


def spotlight(width, height, tone, centre=(0.5, 0.5)):
    """A backdrop of rays, for a close-up."""
    return (
        fill(box(0, 0, width, height), radial(*tone, centre=centre, radius=0.75))
        + rays(width * centre[0], height * centre[1], max(width, height), "#ffffff", 0.6)
    )


def speech(x, y, radius, towards, content):
    """A balloon whose tail points to an offset from its centre."""
    tail = polygon([(-radius * 0.3, radius * 0.3), towards, (radius * 0.35, radius * 0.4)])
    body = ellipse(0, 0, radius, radius * 0.82)
    return at(
        x, y, stroke(tail + body, INK, 4.5) + fill(tail, "#fff") + fill(body, "#fff") + content
    )


def speed_lines(x, y, length, spread, turn=0, colour="#ffffff"):
    """Streaks that trail to the left of (x, y)."""
    streaks = "".join(
        polygon(
            [
                (-gap * length, offset * spread - 1.6),
                (-length * reach, offset * spread),
                (-gap * length, offset * spread + 1.6),
            ]
        )
        for offset, gap, reach in ((-1, 0.2, 0.8), (-0.35, 0, 1), (0.3, 0.12, 0.85), (1, 0.25, 0.7))
    )
    return at(x, y, fill(streaks, colour, 0.9), turn=turn)


def swoosh(start, bend, end, width):
    """The trail of a swing, widest at its end."""
    points = curve(start, bend, end)
    inner = [
        (x - width * i / len(points), y + width * 0.3 * i / len(points))
        for i, (x, y) in enumerate(points)
    ]
    return fill(polygon(points + inner[::-1]), "#ffffff", 0.7)


def impact(x, y, size, tone=ORANGE):
    """A blow on the ground at (x, y): a shock ring, dust and a flash."""
    shock = ellipse(x, y, size, size * 0.24)
    clouds = "".join(
        at(x + side * size * 0.62, y - size * 0.06, dust(seed, line=2.5), size / 210)
        for seed, side in enumerate((-1, 1))
    )
    return (
        fill(shock, radial((0.4, "#fff", 0), (1, "#fff", 0.75)))
        + stroke(shock, "#fff", size * 0.035)
        + at(x, y - size * 0.2, burst(11, tone, line=2), size / 75, squash=0.8)
        + clouds
    )


def confetti(width, height, count, size, seed=1):
    rng = random.Random(seed)
    return "".join(
        at(
            rng.uniform(0, width),
            rng.uniform(0, height),
            fill(box(-1, -0.55, 2, 1.1, 0.2), rng.choice(_PARTY).mid),
            size * rng.uniform(0.6, 1.2),
            rng.uniform(0, 180),
        )
        for _ in range(count)
    )


def bunting(start, end, sag, count, size):
    points = curve(start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + sag * 2), end, count)
    flag = rounded([(-size / 2, 0), (size / 2, 0), (0, size * 1.15)], 2)
    return (
        "".join(
            at(x, y, solid(flag, _PARTY[i % len(_PARTY)], 1.5, 1.5), turn=(0.5 - i / count) * 30)
            for i, (x, y) in enumerate(points)
        )
        + stroke(polyline(points), INK, 2.2)
    )


def firework(x, y, radius, tone):
    sparks = "".join(
        polyline([polar(radius * near, a + skew, x, y), polar(radius * far, a + skew, x, y)])
        for a in range(0, 360, 24)
        for near, far, skew in ((0.62, 1, 0), (0.25, 0.55, 12))
    )
    return (
        stroke(sparks, tone.mid, radius * 0.12, 0.45)
        + stroke(sparks, tone.light, radius * 0.055)
    )
