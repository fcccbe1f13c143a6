"""Small made things: fences, barrels, lamps and fires."""

from dataclasses import replace

import numpy as np

from art.places import swatches as sw
from art.places.props.plants import bananas, log
from art.places.props.rocks import rock
from art.places.shapes import (
    ball,
    beam,
    box,
    curve,
    cylinder,
    disc,
    dome,
    join,
    lathe,
    loft,
    plate,
    skirt,
    slab,
    tube,
)
from art.places.swatches import Swatch

_STAVES = Swatch("a06a34 50505c b87c3e c88c48 c88c48 b87c3e 50505c a06a34", stripes=8)
_BUNTING = [Swatch(colour) for colour in ("f04438", "ffd23c", "38a8f0", "fff4e0")]


def fence(rng, swatch=sw.WOOD, posts=3):
    xs = (np.arange(posts) - (posts - 1) / 2) * 58
    shape = join(
        box(13, rng.uniform(66, 76), 13, swatch, 4).rolled(rng.uniform(-5, 5)).at(x, -8) for x in xs
    )
    for y in (22, 46):
        start, end = (xs[0] - 14, y + rng.uniform(-4, 4), 8), (
            xs[-1] + 14,
            y + rng.uniform(-4, 4),
            8,
        )
        shape += beam(start, end, 6.5, swatch)
    return shape


def barrel():
    body = lathe([(21, -2), (27, 18), (27, 38), (21, 58)], _STAVES)
    return body + disc(21.5, sw.CUT_WOOD).at(y=56)


def crate():
    post = box(9, 56, 9, sw.DARK_WOOD.like(1)).at(24, 0, 24)
    brace = beam((-24, 6, 25), (24, 48, 25), 5, sw.WOOD)
    return box(50, 53, 50, sw.PLANKS) + (post + brace).around(4)


def supplies(rng):
    return crate().turned(rng.uniform(0, 90)) + barrel().at(58, 0, 14)


def banana_basket(_rng):
    basket = lathe([(22, 0), (33, 30), (29, 30)], Swatch("a87434 dcb064", courses=5))
    return basket + dome(29, 14, sw.BANANA.like(0.3), 6, 2).at(y=28) + bananas().at(y=68)


def flame(size=1, swatch=sw.FLAME):
    tongue = [(0, 0, 0), (0, 10, 0), (2, 24, 0), (-3, 42, 2)]
    lick = (
        lathe([(5, 0), (0, 22)], replace(swatch, glow=1), 3).toned(0.2, 1).pitched(16).at(0, 10, 8)
    )
    return (tube(tongue, (4, 13, 8, 0), swatch, 5) + lick.around(2, 40)).scaled(size)


def torch(_rng):
    pole = tube([(0, -8, 0), (0, 92, 0)], 5.5, sw.PALM_BARK, 4)
    return pole + lathe([(5, 84), (16, 104), (0, 102)], sw.DARK_WOOD, 6) + flame().at(y=100)


def lantern(swatch=sw.LAMP):
    """Hangs below the origin."""
    glass = lathe([(8, -36), (13, -12)], swatch, 4)
    return glass + lathe([(18, -13), (0, 0)], sw.IRON, 4, True) + box(14, 4, 14, sw.IRON).at(y=-39)


def lamp_post(_rng, swatch=sw.LAMP):
    post = box(11, 150, 11, sw.DARK_WOOD).at(y=-8) + beam(
        (-8, 130, 0), (46, 136, 0), 5, sw.DARK_WOOD
    )
    return post + lantern(swatch).at(38, 132)


def fire_pot(_rng):
    """A light that is low enough for the playing field."""
    cup = lathe([(11, -1), (16, 10), (12, 11), (0, 7)], sw.STONE, 6, True)
    return cup + flame(0.56, replace(sw.FLAME, glow=135)).at(y=7)


def stone_lantern(_rng):
    foot = lathe([(24, -4), (22, 10), (10, 14), (9, 48), (23, 56), (0, 57)], sw.STONE, 6, True)
    roof = lathe([(0, 80), (34, 80), (14, 92), (5, 104), (0, 112)], sw.STONE, 6, True)
    return foot + lathe([(14, 56), (14, 82)], sw.LAMP, 6) + roof


def campfire(rng):
    stones = join(
        rock(rng, size=(13, 15, 11), corners=8).at(z=38).turned(t) for t in range(0, 360, 45)
    )
    logs = log(52, 6, 4).rolled(28).at(-10, 12).around(3)
    return stones + logs + flame(1.5).at(y=10)


def woodpile(_rng):
    rows = [(-24, 12), (0, 12), (24, 12), (-12, 33), (12, 33), (0, 54)]
    return join(log(84, 13, 5).at(0, y, z) for z, y in rows).turned(60)


def signpost(rng):
    arrow = plate([(46, 0), (30, 13), (-32, 13), (-32, -13), (30, -13)], sw.PLANKS).two_sided()
    boards = (
        arrow.at(z=7).rolled(rng.uniform(-9, 9)).turned(t).at(y=y) for t, y in ((0, 92), (160, 60))
    )
    return box(10, 120, 10, sw.DARK_WOOD, 3).at(y=-8) + join(boards)


def flag(swatch=sw.RED, height=90):
    """A pennant on its staff."""
    edge = [(0, 20, 0), (24, 15, 9), (48, 10, -7), (78, 0, 4)]
    rings = [[(x, -half, z), (x, half, z)] for x, half, z in edge]
    cloth = loft(rings, swatch, closed=False).two_sided().at(y=height - 22)
    return tube([(0, 0, 0), (0, height, 0)], 3.5, sw.DARK_WOOD, 4) + cloth


def bunting(start, end, count=7):
    path = curve([start, (np.add(start, end) / 2) - (0, 28, 0), end], count + 1)
    shape = tube(path, 2, sw.ROPE, 3)
    for index, (a, b) in enumerate(zip(path, path[1:])):
        tip = (a + b) / 2 - (0, 30, 0)
        shape += loft([[a, b], [tip, tip]], _BUNTING[index % 4], closed=False).two_sided()
    return shape


def ladder(foot, top, rungs=6):
    foot, top, side = np.array(foot), np.array(top), np.array([18, 0, 0])
    rails = join(beam(foot + s, top + s, 5, sw.WOOD) for s in (side, -side))
    steps = np.linspace(foot, top, rungs + 2)[1:-1]
    return rails + join(beam(p - side * 1.3, p + side * 1.3, 4, sw.ROPE) for p in steps)


def wheel(radius, swatch=sw.WOOD, spokes=6, depth=10):
    """About the z axis."""
    inner, half = radius * 0.8, depth / 2
    profile = [(inner, -half), (radius, -half), (radius, half), (inner, half), (inner, -half)]
    rim = lathe(profile, swatch, spokes * 2, True)
    spoke = beam((0, 0, 0), (0, 0, radius * 0.85), radius * 0.07, swatch)
    hub = cylinder(radius * 0.17, depth * 2, sw.IRON, 6).at(y=-depth)
    return (rim + spoke.around(spokes) + hub).pitched(90)


def cart(load, body=sw.PLANKS):
    """`load` sits on top, about the origin."""
    tyre = cylinder(17, 7, sw.IRON).pitched(90).at(26, 15, 24).paired()
    return box(72, 44, 46, body, taper=1.25).at(y=16) + tyre + tyre.scaled(1, 1, -1) + load.at(y=58)


def boat(_rng, swatch=sw.PLANKS):
    profile = [(0, 0), (26, 2), (38, 30), (32, 30), (24, 10), (0, 9)]
    shell = lathe(profile, swatch, 10).bent(lambda p: p + np.outer(p[:, 0] ** 2 / 110, (0, 1, 0)))
    seats = box(13, 4, 58, sw.CUT_WOOD).at(26, 22).paired()
    return shell.scaled(2.3, 1, 0.9).at(y=-4) + seats


def treasure_chest(rng):
    lid = dome(36, 20, sw.DARK_PLANKS, 8, 2).scaled(1.1, 1, 0.75)
    lid += disc(34, sw.RED).pitched(180).scaled(1.1, 1, 0.75)
    bands = box(8, 37, 49, sw.GOLD).at(22).paired()
    hoard = dome(30, 15, Swatch("ffb81e fff08a", glow=120), 7, 2).scaled(1, 1, 0.7).at(y=35)
    coins = join(
        cylinder(7, 4, sw.GOLD, 5).at(rng.uniform(-45, 45), 0, rng.uniform(30, 55))
        for _ in range(4)
    )
    return (
        box(70, 36, 46, sw.DARK_PLANKS)
        + bands
        + hoard
        + coins
        + lid.at(z=24).pitched(-75).at(0, 36, -22)
    )


def parasol(_rng):
    shade = lathe([(88, 0), (52, 26), (0, 38)], Swatch("fff6e4 f04438", stripes=2), 12).striped(12)
    return (cylinder(3.5, 170, sw.WHITE, 4) + shade.two_sided().at(y=128)).pitched(12)


def scarecrow(_rng):
    coat = lathe([(30, 52), (17, 112), (0, 116)], Swatch("2f6aa8 57a6d9"), 6)
    sleeve = tube([(8, 102, 0), (58, 104, 0)], (10, 12), sw.RED, 5)
    sleeve += skirt(11, 26, sw.THATCH, 6).rolled(90).at(76, 104)
    hat = lathe([(40, 0), (17, 8), (0, 38)], sw.THATCH).two_sided().pitched(-12).at(y=142)
    eyes = ball(3.5, sw.SHADOW, 4, 2).at(7, 134, 17).paired()
    return (
        box(8, 70, 8, sw.WOOD)
        + coat
        + sleeve.paired()
        + ball(19, sw.ROPE, 7, 4).at(y=130)
        + hat
        + eyes
    )


def gravestone(rng):
    if rng.random() < 0.4:
        stone = box(16, 100, 13, sw.STONE, 3) + box(56, 16, 12, sw.STONE, 3).at(y=60)
    else:
        stone = round_topped(54, 82, 16, sw.STONE) + box(28, 4, 2, sw.IRON).at(0, 48, 8)
    return box(66, 14, 32, sw.MOSSY_STONE, 4).at(y=-3) + stone.rolled(rng.uniform(-11, 11))


def round_top_outline(width, height):
    angle = np.linspace(0, np.pi, 6)
    curve_points = np.stack([np.cos(angle), np.sin(angle)], -1) * width / 2 + (
        0,
        height - width / 2,
    )
    return [(width / 2, 0), *curve_points, (-width / 2, 0)]


def round_topped(width, height, depth, swatch):
    return slab(round_top_outline(width, height), depth, swatch)
