"""Stones, cliffs, crystals and bones."""

from dataclasses import replace

import numpy as np

from art.places import swatches as sw
from art.places.shapes import ball, curve, hull, join, lathe, loft, tube, unit


def rock(rng, swatch=sw.STONE, size=(60, 55, 48), corners=22):
    """`size` is its reach along x, up and along z."""
    index = np.arange(corners) + 0.5
    up = 1 - index / corners * 1.35
    out = np.sqrt(1 - up**2)
    points = np.stack([out * np.cos(index * 2.4), up, out * np.sin(index * 2.4)], -1)
    points = unit(points + rng.normal(0, 0.15, points.shape)) * rng.uniform(0.88, 1.1, (corners, 1))
    return hull(np.minimum(points, (2, 0.86, 2)) * size, swatch).softened()


def pebbles(rng, swatch=sw.STONE):
    return rock(rng, swatch, (17, 16, 14), 10) + rock(rng, swatch, (9, 9, 8), 7).at(20, 0, 6)


def boulders(rng, swatch=sw.STONE):
    small = rock(rng, swatch, (34, 36, 30), 13).at(52, 0, 26)
    return rock(rng, swatch, (60, 78, 52)) + small


def crag(rng, swatch=sw.STONE):
    """A few tall, layered rocks that lean together."""
    swatch = replace(swatch, courses=7, joint=0.78)
    lesser = (
        rock(rng, swatch, (70, rng.uniform(110, 200), 62), 13).at(z=85).turned(turn)
        for turn in (0, 140)
    )
    return rock(rng, swatch, (105, rng.uniform(270, 340), 90), 19) + join(lesser)


def butte(rng, swatch, radius=130, height=330, sides=8):
    """A flat-topped stack of ledges; the swatch's stripes become its strata."""
    profile = [
        (1.35, -0.15),
        (1.02, 0.22),
        (0.92, 0.52),
        (0.76, 0.56),
        (0.72, 0.84),
        (0.84, 0.88),
        (0.78, 1),
        (0, 1.02),
    ]
    wobble = rng.uniform(0.82, 1.15, sides) * rng.uniform(0.95, 1.05, (len(profile), sides))
    return lathe(
        np.array(profile) * (radius, height), swatch, sides, True, wobble=wobble
    ).softened()


def peak(rng, swatch):
    radius, height, sides = 300, 520, 9
    profile = np.array([(1.1, -0.15), (0.72, 0.25), (0.45, 0.55), (0.22, 0.82), (0, 1)])
    wobble = rng.uniform(0.78, 1.2, (len(profile), sides))
    cone = lathe(profile * (radius, height), swatch, sides, True, wobble=wobble)
    return cone.roughened(rng, 0.07)


def spike(rng, swatch, radius=45, height=200):
    profile = np.array([(1.3, -0.06), (0.8, 0.2), (0.66, 0.42), (0.36, 0.62), (0.26, 0.85), (0, 1)])
    return lathe(
        profile * (radius, height), swatch, 6, True, wobble=rng.uniform(0.85, 1.15, (6, 6))
    )


def stalagmites(rng, swatch):
    lesser = (spike(rng, swatch, 28, rng.uniform(70, 130)).at(z=48).turned(t) for t in (0, 130))
    return spike(rng, swatch) + join(lesser)


def crystals(rng, swatch, count=5):
    """About 100 high."""

    def shard(height):
        profile = np.array([(0.13, -0.1), (0.2, 0.74), (0, 1)]) * height
        return lathe(profile, swatch, 5, flat=True)

    outer = (
        shard(rng.uniform(45, 75))
        .pitched(rng.uniform(24, 46))
        .at(z=11)
        .turned(360 * i / (count - 1))
        for i in range(1, count)
    )
    return shard(100).pitched(rng.uniform(0, 10)) + join(outer)


def arch(rng, swatch, span=190, height=370):
    """A natural bridge across x."""
    stops = [(-1.05, -0.08), (-0.95, 0.5), (-0.45, 0.93), (0.35, 0.95), (0.92, 0.55), (1.05, -0.08)]
    path = curve([(x * span, y * height, 0) for x, y in stops], 13)
    shape = tube(path, (98, 66, 54, 44, 50, 70, 92), swatch, 6)
    rings = shape.points.reshape(13, 6, 3) + rng.normal(0, 7, (13, 6, 3))
    return loft(rings, swatch, flat=True).softened()


def skeleton():
    """The ribs and horned skull of some great beast, lying along x."""

    def rib(x, size):
        path = curve([(0, 200, 0), (0, 172, 72), (0, 80, 112), (0, -10, 84)], 6) * size
        half = tube(path, (14, 14, 11, 6), sw.BONE, 5)
        return (half + half.scaled(1, 1, -1) + ball(23, sw.BONE, 6, 3).at(y=202 * size)).at(x)

    sizes = {-70: 0.85, -15: 1, 40: 1, 95: 0.85, 145: 0.62}
    spine = [(-140, 90, 0), *((x, 200 * size, 0) for x, size in sizes.items()), (230, 0, 0)]
    head = skull().scaled(3.2).turned(-35).at(-170, 0, 25)
    return join(rib(*each) for each in sizes.items()) + tube(spine, (15, 13, 7), sw.BONE, 5) + head


def skull():
    horn = tube(curve([(12, 22, 0), (30, 24, 2), (37, 46, 6)], 4), (6, 4, 0), sw.BONE, 4)
    eye = ball(5.5, sw.SHADOW, 6, 3).at(8.5, 20, 13)
    snout = ball(12, sw.BONE, 6, 4).scaled(0.95, 0.8, 1.7).at(0, 7, 17)
    return ball(18, sw.BONE, 8, 4).at(y=15) + snout + (horn + eye).paired()
