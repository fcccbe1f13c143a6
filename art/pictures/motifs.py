"""Small things that recur. Unless it says otherwise, each is about 100 across and centred."""
import math
import random

from art.pictures.style import (
    CREAM, DARK_WOOD, DEEP_LEAF, GOLD, INK, LEAF, ORANGE, RED, STONE, WOOD, YELLOW, Tone, inked,
    solid, sparkle,
)
from art.pictures.svg import (
    arc, at, box, circle, ellipse, fill, linear, mix, polar, polygon, polyline, puff, rounded,
    smooth, star_points, stroke,
)

BANANA = (
    "M-25,-33C-17,-24 -20,-8 -6,2C8,12 26,6 38,8C45,10 46,17 42,22C26,44 -16,47 -35,19"
    "C-47,1 -45,-22 -35,-33Z"
)


def banana(line=3.5, tone=YELLOW):
    facet = fill("M-32,-33C-40,0 -14,36 44,16L50,60H-60V-33Z", tone.dark, 0.45)
    ridge = stroke("M-32,-28C-38,2 -12,33 38,18", mix(tone.dark, INK, 0.3), 1.6, 0.7)
    tip = fill(circle(45, 15, 7), "#6b3a14")
    shine = (
        stroke("M-26,-16C-25,-4 -16,8 -4,12", "#fff", 4, 0.85)
        + fill(circle(5, 14.5, 2), "#fff", 0.85)
    )
    stalk = solid(
        rounded([(-36, -29), (-36, -45), (-23, -46), (-25, -29)], 3),
        Tone("#7a4a1a", "#9aa82a", "#d8d030"),
        line,
        0,
    )
    return stalk + solid(BANANA, tone, line, 2, facet + ridge + tip + shine)


def bunch(line=3.5):
    fingers = "".join(at(-14, -34, at(30, 40, banana(line)), 0.8, turn) for turn in (-24, 4, 32))
    return fingers + solid(box(-23, -45, 18, 14, 5), DARK_WOOD, line * 0.8, 1.5)


def leaf(tone=LEAF, line=3, ink=INK):
    """A notched leaf from the origin to (100, 0)."""
    outline = (
        "M0,0C6,-22 26,-31 44,-29L47,-17L54,-28C74,-25 90,-13 100,2C88,14 78,20 66,23L58,13L57,25"
        "C30,30 8,20 0,0Z"
    )
    veins = "".join(
        f"M{x},-1Q{x + 6},-12 {x + 15},-19M{x},-1Q{x + 5},9 {x + 13},16" for x in (14, 32, 52, 68)
    )
    inside = (
        fill("M0,0Q50,-6 100,2V40H0Z", tone.dark, 0.4)
        + stroke(veins, tone.dark, 1.5, 0.6)
        + stroke("M0,0Q50,-6 94,1", tone.light, 2.6)
    )
    return solid(outline, tone, line, 2, inside, ink)


def frond(tone=LEAF, line=2, droop=30, ink=INK):
    """A palm frond that arches from the origin to (100, droop)."""

    def spine(t):
        return 100 * t, droop * t * t - 58 * t * (1 - t)

    def edge(side):
        points = []
        for i in range(1, 8):
            for t, reach in ((i / 8 + 0.045, 1), (i / 8 + 0.01, 0.5)):
                (x, y), (nx, ny) = spine(t), spine(t + 0.01)
                width = (
                    side
                    * reach
                    * 15
                    * math.sin(math.pi * t**0.8) ** 0.7
                    / math.hypot(nx - x, ny - y)
                )
                points.append((x - (ny - y) * width, y + (nx - x) * width))
        return points

    rib = [spine(i / 12) for i in range(13)]
    outline = rounded([rib[0], *edge(-0.8), rib[-1], *reversed(edge(1.1))], 1.5)
    inside = (
        fill(polygon([*rib, (100, 90), (0, 90)]), tone.dark, 0.5)
        + stroke(polyline(rib[:-1]), tone.light, 1.4)
    )
    return solid(outline, tone, line, 0, inside, ink)


def sprig(x, y, size, turn, spread=38, count=3):
    """A fan of leaves growing from (x, y) towards `turn`."""
    order = sorted(range(count), key=lambda i: -abs(i - (count - 1) / 2))
    line = min(7, 230 / size)
    leaves = ""
    for rank, i in enumerate(order):
        front = rank == count - 1 or rank < count - 3
        offset = i - (count - 1) / 2
        leaves += at(
            x,
            y,
            leaf(LEAF if front else DEEP_LEAF, line),
            size / 100 * (1 - 0.14 * abs(offset)),
            turn + offset * spread,
        )
    return leaves


def flower(tone=RED):
    petals = "".join(
        at(0, 0, solid("M0,0C-30,-18 -26,-48 0,-46C26,-48 30,-18 0,0Z", tone, 4, 3), turn=i * 72)
        for i in range(5)
    )
    return petals + solid(circle(0, 0, 11), YELLOW, 3.5, 2)


def star_outline(radius=50):
    return rounded(star_points(5, radius * 1.06, radius * 0.55), radius * 0.17)


def star(tone=YELLOW, line=4.5):
    points = star_points(5, 53, 27.5)
    facets = "".join(
        fill(polygon([(0, 0), points[i], points[i + 1]]), tone.dark, 0.42) for i in range(0, 10, 2)
    )
    return solid(
        star_outline(),
        tone,
        line,
        3,
        facets + at(-13, -13, fill(ellipse(0, 0, 8, 4), "#fff", 0.9), turn=-35),
    )


def coin(line=4):
    emblem = at(
        1,
        -1,
        at(1.5, 3, fill(BANANA, "#a85506")) + fill(BANANA + box(-35, -44, 10, 14, 2), "#fff6a8"),
        0.52,
        -8,
    )
    face = (
        fill(circle(0, 0, 33), linear("#e8900c", "#ffcb2e"))
        + stroke(circle(0, 0, 33), "#b8620a", 2.6)
    )
    return solid(circle(0, 0, 45), GOLD, line, 3.5, face + emblem) + sparkle(-25, -27, 15)


def hammer(line=4):
    """A mallet, head up."""
    grip = "".join(stroke(f"M-8,{y}l16,-4", INK, 1.6, 0.6) for y in (28, 35, 42))
    bands = "".join(solid(box(x, -50, 9, 50), STONE, 1.8, 1.5) for x in (-27, 18))
    fibres = stroke("M-14,-33h18M-6,-24h20M-14,-16h12", "#4a1f06", 1.6, 0.4)
    return (
        solid(box(-6, -20, 12, 62, 4), WOOD, line, 2)
        + solid(box(-7.5, 20, 15, 28, 6), RED, line, 2, grip)
        + solid(
            "M-33,-45Q0,-51 33,-45Q41,-26 33,-7Q0,-1 -33,-7Q-41,-26 -33,-45Z",
            Tone("#ffe0a0", "#eaa955", "#b86e2c"),
            line,
            3,
            fibres + bands,
        )
    )


def burst(tips=10, tone=ORANGE, seed=1, line=3, squash=1):
    """A comic impact with a bright core."""
    outer = star_points(tips, 50, 28, random.Random(seed), squash)
    core = [(x * 0.66, y * 0.66) for x, y in outer]
    return solid(
        rounded(outer, 1.5),
        tone,
        line,
        0,
        fill(polygon(core), linear("#ffffff", YELLOW.light, YELLOW.mid)),
    )


def dust(seed, tone=Tone("#fffaf0", "#f2e2c4", "#d2b78e"), line=0):
    rng = random.Random(seed)
    curls = "".join(
        stroke(
            arc(rng.uniform(8, 12), 20, 170, *polar(15, i * 120 + seed * 40)), tone.dark, 2.2, 0.8
        )
        for i in range(3)
    )
    return solid(puff(0, 0, 37, 33, 8, rng), tone, line, 4, curls, mix(tone.dark, INK, 0.5))


def snowflake(colour="#ffffff", width=6):
    arm = "M0,0V-44M-12,-37L0,-26L12,-37M-9,-19L0,-12L9,-19"
    return "".join(at(0, 0, stroke(arm, colour, width), turn=i * 60) for i in range(6))


def padlock(tone=GOLD):
    keyhole = fill(circle(0, 11, 7.5) + polygon([(-3, 12), (3, 12), (6, 31), (-6, 31)]), INK)
    return (
        inked("M-20,-6V-22A20,20 0 0 1 20,-22V-6", STONE.light, 11, 4)
        + solid(box(-34, -9, 68, 54, 13), tone, 4, 4, keyhole)
    )


def trophy():
    handles = inked("M-26,-32C-54,-38 -50,-2 -18,0M26,-32C54,-38 50,-2 18,0", GOLD.mid, 6, 3.2)
    bowl = "M-30,-40H30C32,-6 20,8 6,13C4,22 8,26 16,30H-16C-8,26 -4,22 -6,13C-20,8 -32,-6 -30,-40Z"
    return (
        handles
        + solid(bowl, GOLD, 3.2, 3, stroke("M-21,-30Q-21,-10 -12,-1", "#fff", 4, 0.8))
        + solid(box(-34, -46, 68, 10, 5), YELLOW, 3.2, 1.5)
        + solid(box(-25, 30, 50, 16, 4), DARK_WOOD, 3.2, 2)
        + fill(box(-12, 34, 24, 7, 2), GOLD.light)
        + at(1, -15, star(CREAM, 6), 0.26)
    )


def tornado(tone=CREAM, line=3.6):
    coils = [(6, 37, 9), (1, 25, 16), (-4, 10, 24), (-1, -7, 33), (3, -27, 42)]
    funnel = "".join(solid(ellipse(x, y, r, 6 + r * 0.2), tone, line, 2.5) for x, y, r in coils)
    return funnel + fill(ellipse(3, -29, 28, 6), mix(tone.dark, INK, 0.45))


def arrow(points, width, tone=YELLOW, line=3):
    """A curved arrow through the points, widening towards its head."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        heading = math.degrees(math.atan2(by - ay, bx - ax))
        half = width / 2 * (0.45 + 0.55 * i / (len(points) - 1))
        left.append(polar(half, heading - 90, x, y))
        right.append(polar(half, heading + 90, x, y))
    head = [
        polar(width * reach, heading + turn, *points[-1])
        for reach, turn in ((1.15, -94), (1.45, 0), (1.15, 94))
    ]
    return solid(rounded([*left, *head, *reversed(right)], width * 0.2), tone, line, width * 0.11)


def curve(start, bend, end, steps=14):
    """Points along a quadratic curve."""
    return [
        tuple(
            (1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, bend, end)
        )
        for t in (i / steps for i in range(steps + 1))
    ]


def hand():
    """A gloved hand with its pointing fingertip at the origin, about 110 long."""
    glove = (
        "M-9,6C-9,-7 10,-7 10,6V32C14,25 26,27 27,36C32,30 42,33 42,42C48,38 57,42 56,52"
        "C56,70 52,80 45,90H2"
        "C-8,80 -22,68 -29,54C-33,43 -20,38 -9,55Z"
    )
    creases = (
        stroke("M10,32V47M27,36V49M42,42V52", INK, 2.4)
        + stroke("M14,64l2,14M26,63v15M38,64l-2,14", "#c9ad7c", 2.2)
    )
    return solid(glove, CREAM, 3.4, 3.5, creases) + solid(box(-3, 87, 53, 17, 7), RED, 3.4, 2.5)


def vine(points, seed=0, size=26):
    rng = random.Random(seed)
    leaves = "".join(
        at(
            x,
            y,
            leaf(rng.choice([LEAF, DEEP_LEAF]), 200 / size),
            size / 100,
            90 + (i % 2 * 2 - 1) * rng.uniform(35, 75),
        )
        for i, (x, y) in enumerate(points[1:])
    )
    return inked(smooth(points, False), DEEP_LEAF.light, size * 0.13, 2) + leaves
