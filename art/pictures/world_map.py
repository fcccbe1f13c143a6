"""The map: one island with a region for each level, the trail across it, and the level buttons."""
import math
import random
from typing import NamedTuple

from PIL import Image, ImageEnhance

from art.pictures import landmarks as marks
from art.pictures import scenery
from art.pictures.catalogue import LEVEL_BUTTON_BELOW, LEVEL_BUTTONS, pixels_of, save, save_picture
from art.pictures.landmarks import (
    BASALT, BLOSSOM, CLAY, CRAG, GLOOM, MOSSY, SNOW, boulder, broadleaf, crystals, fir, peak, shrub,
)
from art.pictures.lettering import words
from art.pictures.motifs import curve, sprig
from art.pictures.style import (
    CREAM, DARK_WOOD, DEEP_LEAF, GOLD, ICE, INK, LEAF, ORANGE, PINK, PURPLE, RED, STONE, TEAL, WOOD,
    YELLOW, Tone, glow, hollow, plank, ring, solid,
)
from art.pictures.svg import (
    arc, at, box, circle, clip, ellipse, fill, image, mix, polar, polyline, radial, render,
    rounded, smooth, stroke,
)
from art.places.recipes import portrait

WIDTH, HEIGHT = 3072, 1024
_THINNING = 1.12  # of all props, so that the buttons stand out among them
_STOPS = {level: (x + dx, y + dy) for level, ((x, y), (dx, dy)) in LEVEL_BUTTONS.items()}
_COMICS = ((258, 692), (2738, 352))
_SIDE_LEVELS = (5, 7, 16)
# From, to, and the point towards which the trail bends.
_TRAILS = (
    (1, 2, (400, 500)),
    (2, 3, (720, 520)),
    (3, 4, (730, 680)),
    (4, 6, (770, 330)),
    (6, 8, (1180, 190)),
    (8, 9, (1400, 450)),
    (9, 10, (1500, 480)),
    (10, 11, (1800, 380)),
    (11, 12, (1860, 330)),
    (12, 13, (2170, 330)),
    (13, 14, (2290, 560)),
    (14, 15, (2370, 600)),
    (15, 17, (2620, 420)),
    (4, 5, (980, 640)),
    (6, 7, (1080, 290)),
    (15, 16, (2570, 500)),
)
_COAST = (
    (40, 560),
    (70, 360),
    (150, 230),
    (330, 170),
    (470, 90),
    (700, 30),
    (1000, -30),
    (1300, 60),
    (1450, 130),
    (1620, 110),
    (1800, 30),
    (2100, -30),
    (2380, 70),
    (2560, 140),
    (2760, 170),
    (2960, 280),
    (3030, 500),
    (2940, 700),
    (2760, 760),
    (2640, 830),
    (2460, 850),
    (2300, 910),
    (2080, 860),
    (1940, 770),
    (1760, 790),
    (1600, 750),
    (1440, 810),
    (1250, 790),
    (1130, 730),
    (1070, 850),
    (930, 915),
    (780, 850),
    (620, 830),
    (470, 800),
    (300, 810),
    (120, 750),
)
_RIVERS = (
    (
        (560, 165),
        (520, 205),
        (450, 260),
        (425, 370),
        (402, 482),
        (420, 600),
        (385, 710),
        (400, 850),
    ),
    ((1500, 180), (1500, 250), (1465, 370), (1505, 502), (1545, 620), (1520, 700), (1545, 830)),
)
_WATER = Tone("#7fe8f0", "#38c4e8", "#1c94d8")
_SAND = Tone("#fff4c4", "#ffe6a0", "#f0c878")
# Centre, radii and colour of each pond, lake and lava pool.
_POOLS = (
    (1240, 690, 62, 28, _WATER),
    (1470, 735, 50, 22, _WATER),
    (1215, 585, 44, 20, _WATER),
    (2130, 770, 105, 52, ICE),
    (2880, 640, 52, 22, Tone(YELLOW.mid, ORANGE.mid, RED.mid)),
    (2590, 290, 44, 20, _WATER),
    (570, 160, 56, 28, _WATER),
    (1500, 185, 50, 25, _WATER),
)
_FIELDS = (
    (1290, 160, marks.STRAW),
    (1385, 205, LEAF),
    (1388, 300, marks.STRAW),
    (1395, 385, Tone("#c89058", "#a86c3c", "#84502c")),
)


class Region(NamedTuple):
    """An oval of ground and the props that grow on it, `spacing` apart. The last lies on top."""

    oval: tuple
    ground: str
    props: tuple
    spacing: int = 52


_JUNGLE = (broadleaf(LEAF, DEEP_LEAF), broadleaf(DEEP_LEAF), marks.palm, marks.palm, shrub(LEAF))
_REGIONS = (
    Region(
        (WIDTH / 2, 500, 2000, 900),
        "#92d83c",
        (marks.palm, marks.palm, broadleaf(LEAF), shrub(LEAF)),
        58,
    ),
    Region((2400, 500, 900, 1400), "#b4b468", (fir(False), boulder(CRAG))),
    Region((620, 190, 330, 180), "#55b43a", _JUNGLE, 42),
    Region((800, 520, 190, 190), "#86b840", (*_JUNGLE, boulder(MOSSY)), 46),
    Region(
        (580, 720, 170, 130),
        "#34a078",
        (marks.toadstool, marks.toadstool, broadleaf(marks.FIR)),
        42,
    ),
    Region((950, 840, 220, 125), _SAND.mid, (marks.palm, marks.palm, boulder(CRAG)), 62),
    Region((1330, 270, 220, 230), "#b4de4c", (marks.haystack, broadleaf(LEAF), shrub(LEAF)), 64),
    Region((1000, 150, 215, 230), "#dcb068", (fir(False), fir(False), boulder(CRAG)), 50),
    Region(
        (1050, 470, 125, 135),
        "#5c50a4",
        (crystals(TEAL, PINK), crystals(TEAL, PURPLE), boulder(GLOOM)),
        42,
    ),
    Region(
        (1370, 690, 240, 165),
        "#62b060",
        (marks.reeds, marks.reeds, shrub(DEEP_LEAF), broadleaf(DEEP_LEAF)),
        46,
    ),
    Region(
        (1700, 300, 205, 270),
        "#f2d060",
        (marks.acacia, marks.acacia, shrub(marks.STRAW), boulder(CLAY)),
        68,
    ),
    Region(
        (1800, 660, 235, 190),
        "#f29858",
        (marks.mesa, marks.cactus, marks.cactus, boulder(CLAY)),
        62,
    ),
    Region(
        (2060, 180, 245, 235),
        "#d0a440",
        (broadleaf(ORANGE, RED), broadleaf(ORANGE, YELLOW), broadleaf(RED), marks.pumpkin),
        46,
    ),
    Region(
        (2470, 280, 215, 270),
        "#8cdc94",
        (broadleaf(BLOSSOM), broadleaf(BLOSSOM, PINK), shrub(marks.FIR)),
        52,
    ),
    Region((2185, 660, 215, 290), "#eef8ff", (fir(True), fir(True), fir(True), crystals(ICE)), 46),
    Region(
        (2560, 720, 185, 190),
        "#66529c",
        (marks.dead_tree, marks.dead_tree, marks.pumpkin, boulder(GLOOM)),
        46,
    ),
    Region(
        (2880, 470, 240, 350),
        "#5e4a54",
        (boulder(BASALT), boulder(BASALT), marks.dead_tree, crystals(ORANGE)),
        60,
    ),
)


def _landmarks(rng):
    """Foot, scale, and the drawing of each."""
    alp = peak(Tone("#b4c4e4", "#8ca0cc", "#64749c"), True)
    return (
        (262, 362, 1, marks.tree_house(rng)),
        (505, 345, 1, marks.water_mill()),
        (708, 430, 1.05, marks.temple()),
        (492, 690, 1.9, marks.toadstool(rng)),
        (1150, 885, 0.95, marks.shipwreck()),
        (745, 890, 0.9, marks.lighthouse()),
        (810, 215, 0.9, peak(CRAG)(rng)),
        (900, 125, 1, peak(CRAG)(rng)),
        (1010, 120, 0.9, peak(CRAG)(rng)),
        (1105, 165, 0.85, marks.mine(rng)),
        (1075, 620, 1.7, crystals(TEAL)(rng)),
        (1290, 285, 1, marks.windmill()),
        (1215, 170, 0.75, marks.house(RED, STONE, 7)),
        (1235, 695, 0.95, marks.stilt_hut()),
        (1480, 735, 0.85, marks.stilt_hut()),
        (1210, 588, 0.75, marks.stilt_hut()),
        (1675, 300, 1.05, marks.baobab(rng)),
        (1700, 690, 1, marks.stone_arch()),
        (1890, 745, 1.3, marks.mesa(rng)),
        (2175, 250, 1, marks.keep()),
        (2270, 480, 0.95, alp(rng)),
        (1985, 500, 0.8, alp(rng)),
        (2050, 690, 0.8, marks.house(WOOD, SNOW, 7)),
        (2105, 850, 0.9, marks.igloo()),
        (2445, 295, 1.05, marks.pagoda()),
        (2560, 385, 1, marks.gate()),
        (2635, 755, 1.1, marks.crooked_tower()),
        (2850, 440, 1, marks.volcano(rng)),
        (1800, 900, 1, marks.whale()),
    )


def _wavy(oval, seed):
    x, y, rx, ry = oval
    rng = random.Random(seed)
    points = []
    for i in range(22):
        reach, angle = rng.uniform(0.93, 1.07), i * math.tau / 22
        points.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    return smooth(points)


def _within(oval, x, y, margin=0):
    return math.hypot((x - oval[0]) / (oval[2] + margin), (y - oval[1]) / (oval[3] + margin)) < 1


def _region_at(x, y):
    return next(region for region in reversed(_REGIONS) if _within(region.oval, x, y))


def _on_land(x, y):
    crossings = sum(
        (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
        for (ax, ay), (bx, by) in zip(_COAST, (*_COAST[1:], _COAST[0]))
    )
    return crossings % 2 == 1


def _trail_points(start, end, bend):
    return curve(_STOPS[start], bend, _STOPS[end], 24)


def _sea(coast, rng):
    picture = fill(box(0, 0, WIDTH, HEIGHT), "#1a8ad8")
    picture += at(
        0,
        22,
        "".join(
            stroke(coast, colour, width)
            for colour, width in (("#229ee0", 230), ("#34bce6", 140), ("#6ce0ec", 74))
        ),
    )
    ripples = "".join(
        f"M{rng.uniform(0, WIDTH):.0f},{rng.uniform(0, HEIGHT):.0f}q7,7 14,0q7,7 14,0"
        for _ in range(520)
    )
    return (
        picture
        + stroke(ripples, "#d8f8ff", 2.4, 0.6)
        + at(0, 26, stroke(coast, "#ffffff", 20) + stroke(coast, "#6ce0ec", 8, 1, "40 24"))
    )


def _cliffs(coast):
    """The island's rim, seen from the south."""
    strata = ((26, INK), (23, "#8a5430"), (16, "#b0703c"), (8, "#cc9050"))
    return (
        "".join(
            at(0, drop, fill(coast, colour) + stroke(coast, colour, 2)) for drop, colour in strata
        )
        + stroke(coast, INK, 5)
    )


def _ground(rng):
    picture = ""
    for seed, region in enumerate(_REGIONS):
        outline, colour = _wavy(region.oval, seed), region.ground
        picture += (
            at(0, 9, fill(outline, mix(colour, INK, 0.38)))
            + fill(outline, radial(mix(colour, "#ffffff", 0.16), colour))
            + stroke(outline, mix(colour, "#ffffff", 0.35), 2.5)
        )
    for _ in range(3600):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        colour = _region_at(x, y).ground
        dark = mix(colour, "#203050", 0.25)
        kind = rng.random()
        if kind < 0.25:
            picture += fill(
                ellipse(x, y, rng.uniform(14, 40), rng.uniform(5, 11)),
                rng.choice([dark, "#ffffff"]),
                0.14,
            )
        elif kind < 0.65:
            picture += scenery.grass(x, y, rng.uniform(6, 10), dark)
        else:
            picture += fill(
                ellipse(x, y, 2.6, 1.8), rng.choice([dark, mix(colour, "#ffffff", 0.7)])
            )
    for x, y, tone in _FIELDS:
        furrows = stroke(
            "".join(f"M{x - 60},{y + i * 9}l120,-14" for i in range(-4, 6)), tone.dark, 3, 0.8
        )
        picture += solid(
            rounded([(x - 42, y - 26), (x + 46, y - 36), (x + 50, y + 28), (x - 46, y + 36)], 10),
            tone,
            1.5,
            2,
            furrows,
            mix(tone.dark, INK, 0.5),
        )
    return picture


def _pools():
    picture = ""
    for seed, (*oval, tone) in enumerate(_POOLS):
        x, y, rx, ry = oval
        picture += hollow(
            _wavy(oval, seed),
            Tone(tone.light, tone.light, tone.dark),
            4,
            stroke(
                f"M{x - rx * 0.6},{y + ry * 0.3}h{rx * 0.4}"
                f"M{x + rx * 0.1},{y - ry * 0.1}h{rx * 0.5}",
                "#fff",
                2.5,
                0.7,
            ),
        )
    return picture


def _rivers(coast):
    """They run over the cliffs as waterfalls."""
    courses = "".join(smooth(river, False) for river in _RIVERS)
    water = (
        stroke(courses, _WATER.mid, 34)
        + stroke(courses, _WATER.light, 16, 0.6)
        + "".join(at(dx, dx * 3, stroke(courses, "#fff", 2.4, 0.8, "16 44")) for dx in (-8, 7))
    )
    return (
        clip(coast, stroke(courses, _SAND.mid, 52) + stroke(courses, "#1a6c9c", 39) + water)
        + at(0, 26, clip(coast, at(0, -26, water)))
    )


def _trails():
    main = "".join(
        polyline(_trail_points(*trail)) for trail in _TRAILS if trail[1] not in _SIDE_LEVELS
    )
    side = "".join(polyline(_trail_points(*trail)) for trail in _TRAILS if trail[1] in _SIDE_LEVELS)
    picture = (
        at(0, 3, stroke(side, INK, 23, 1, "0.1 27"))
        + stroke(side, INK, 22, 1, "0.1 27")
        + stroke(side, _SAND.light, 17, 1, "0.1 27")
    )
    picture += (
        at(0, 3, stroke(main, "#6a3c18", 33))
        + stroke(main, "#6a3c18", 32)
        + stroke(main, _SAND.dark, 27)
        + stroke(main, _SAND.light, 19)
        + stroke(main, RED.mid, 5.5, 1, "9 16")
    )
    return picture + at(402, 482, marks.bridge()) + at(1505, 502, marks.bridge(), turn=-36)


def _kept_clear(landmarks):
    """Ovals in which no prop has its foot; they reach further south, as props rise northwards."""
    ovals = (
        [(x, y + 50, 112, 142) for x, y in _STOPS.values()]
        + [(x, y + 20, 74, 78) for x, y in _COMICS]
    )
    ovals += [(x, y + 20, 34, 46) for trail in _TRAILS for x, y in _trail_points(*trail)]
    for river in _RIVERS:
        ovals += [
            (ax + (bx - ax) * i / 6, ay + (by - ay) * i / 6, 42, 30)
            for (ax, ay), (bx, by) in zip(river, river[1:])
            for i in range(6)
        ]
    ovals += (
        [(x, y + 10, rx + 14, ry + 24) for x, y, rx, ry, _ in _POOLS]
        + [(x, y + 14, 62, 56) for x, y, _ in _FIELDS]
    )
    return (
        ovals
        + [(x, y + 6, 88 * min(scale, 1), 76) for x, y, scale, _ in landmarks]
        + [(2850, 400, 190, 100)]
    )


def _standing_things(rng):
    things = list(_landmarks(rng))
    clear, planted = _kept_clear(things), []
    for _ in range(16000):
        x, y = rng.uniform(0, WIDTH), rng.uniform(20, HEIGHT)
        region = _region_at(x, y)
        if any(
            math.hypot(x - px, (y - py) * 1.25) < region.spacing * _THINNING for px, py in planted
        ):
            continue
        if not all(_on_land(x + dx, y + dy) for dx, dy in ((-24, 14), (24, 14), (0, -14))) or any(
            _within(oval, x, y) for oval in clear
        ):
            continue
        planted.append((x, y))
        things.append(
            (
                x,
                y,
                rng.uniform(0.72, 1.05),
                fill(ellipse(7, 2, 25, 8), "#102030", 0.22) + rng.choice(region.props)(rng),
            )
        )
    return "".join(
        at(x, y, drawing, scale)
        for x, y, scale, drawing in sorted(things, key=lambda thing: thing[1])
    )


def _number(level):
    return (
        plank(-28, 38, 56, 31, DARK_WOOD, level, 2.6, False)
        + words(str(level), 0, 53, 31, YELLOW, line=8)
    )


def _pad(level):
    """The paving that shows while a level is locked, with the shadow it casts like any prop.

    The row of stars under an open level has outlines of its own and needs no shade."""
    joints = "".join(polyline([polar(50, a), polar(70, a)]) for a in range(15, 360, 30))
    paving = fill(circle(0, 0, 50), _SAND.dark) + stroke(joints + circle(0, 0, 50), INK, 1.6, 0.4)
    shade = fill(ellipse(12, 36, 78, 40), "#102030", 0.22)
    return (
        glow(0, 0, 140, "#ffffe0", 0.8)
        + shade
        + solid(circle(0, 0, 67), CRAG, 2.4, 4, paving)
        + _number(level)
    )


def _ragged(points, rng):
    """A closed line through the points, with small bays and headlands between them."""
    detailed = []
    for (ax, ay), (bx, by) in zip(points, (*points[1:], points[0])):
        detailed += [
            (ax + (bx - ax) * t + rng.uniform(-12, 12), ay + (by - ay) * t + rng.uniform(-12, 12))
            for t in (0, 0.33, 0.67)
        ]
    return smooth(detailed)


def _island():
    rng = random.Random(17)
    coast = _ragged(_COAST, rng)
    pads = "".join(at(x, y, _pad(level)) for level, (x, y) in _STOPS.items())
    clouds = "".join(
        scenery.cloud(x, y, width, rng)
        for x, y, width in (
            (230, 140, 190),
            (1540, 70, 170),
            (2680, 110, 170),
            (520, 945, 190),
            (1420, 950, 210),
            (2760, 900, 220),
        )
    )
    return (
        _sea(coast, rng)
        + _cliffs(coast)
        + clip(coast, _ground(rng))
        + _rivers(coast)
        + _pools()
        + _trails()
        + _standing_things(rng)
        + pads
        + clouds
    )


def bake_map():
    width, height = pixels_of("swiaty/swiat1Map_1")
    whole = render(_island(), (WIDTH, HEIGHT), (2 * width, height))
    for half in range(2):
        save_picture(
            f"swiaty/swiat1Map_{half + 1}",
            whole.crop((half * width, 0, (half + 1) * width, height)),
        )


# How far the cream backing reaches from a button's centre, and the room the button keeps clear
# of its picture's edges, so that no leaf or rim ends in a straight cut.
_BACKING = 73
_MARGIN = 2.5


def _medallion(level):
    """A level's button, about its centre."""
    view = portrait(level).convert("RGB").resize((256, 256), Image.LANCZOS)
    view = ImageEnhance.Brightness(view).enhance(1.12)
    shine = stroke(arc(52, 200, 250), "#fff", 4, 0.55)
    rim = STONE if level in _SIDE_LEVELS else GOLD
    return (
        fill(circle(0, 0, _BACKING), CREAM.light)
        + sprig(-22, 36, 46, 158, 34)
        + sprig(22, 36, 46, 22, 34)
        + ring(66.5, 9, rim, level)
        + hollow(circle(0, -0.5, 57.5), depth=2.5, inside=image(view, -62, -62, 124, 124) + shine)
        + _number(level)
    )


def bake_level_buttons():
    for level, (_, (x, y)) in LEVEL_BUTTONS.items():
        # Where the centre lies nearer a side than the picture reaches below it, the button shrinks
        # a little about it, since the lock and the stars are placed from it.
        scale = min(1, (min(x, y, LEVEL_BUTTON_BELOW) - _MARGIN) / _BACKING)
        save(f"swiaty/swiat1 levele/{level}", at(x, y, _medallion(level), scale))
