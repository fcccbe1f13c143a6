"""Things that grow. Each function takes the random source that makes its copies differ."""

from dataclasses import replace

import numpy as np

from art.places import swatches as sw
from art.places.shapes import (
    ball,
    curve,
    cylinder,
    disc,
    dome,
    join,
    lathe,
    leaf,
    mesh,
    skirt,
    tube,
)
from art.places.swatches import Swatch

STALK = Swatch("f0dcb4 fff8e6")
_CACTUS = Swatch("1f7446 5cb856 8cd468")
_PUMPKIN = Swatch("c84a10 ff8c1e ffb040")


def _spray(rng, count, make):
    """`count` shapes from `make(index)` fanned out round the y axis."""
    return join(make(i).turned(360 * i / count + rng.uniform(-14, 14)) for i in range(count))


def _blade(height, lean, width, swatch):
    points = [(width / 2, 0, 1), (-width / 2, 0, 1), (0, height, lean)]
    return mesh(points, [(0, 1, 2)], swatch).two_sided()


def tuft(rng, swatch=sw.GRASS, height=24):
    def blade(_):
        return _blade(height * rng.uniform(0.65, 1.1), rng.uniform(7, 16), 9, swatch)

    return _spray(rng, 5, blade).lit_from_above()


def _blossom(radius, swatch, petals=5, petal=(1, 0.58)):
    """`petal` is the outline of one petal, as shares of the radius."""
    outline = np.tile(petal, petals)
    return lathe(
        [(radius, radius * 0.25), (0, 0)], swatch, len(outline), tones=[0, 1], wobble=outline
    )


def _daisy(colour):
    return _blossom(11, Swatch(f"{colour} {colour} {colour} ffd030 e89010"), petal=(1, 1, 0.5))


def flower(rng, colour):
    leaves = _spray(rng, 2, lambda _: _blade(17, 9, 8, sw.GRASS)).lit_from_above()
    return leaves + _daisy(colour).pitched(rng.uniform(5, 20)).at(y=17)


def sunflower(rng):
    head = _blossom(34, Swatch("ffe23c ffb81e ffb81e 6b3a14 4a2810"), 8).two_sided()
    height = rng.uniform(95, 130)
    leaves = _spray(rng, 2, lambda i: leaf(44, 26, sw.LEAF, 30, 60, 2).at(y=35 + 24 * i))
    stem = tube([(0, 0, 0), (0, height, 3)], 3.5, sw.LEAF, 3)
    return stem + leaves + head.pitched(65).at(0, height, 8)


def fern(rng, swatch=sw.FROND, length=70):
    def frond(i):
        return leaf(length * rng.uniform(0.8, 1.1), length * 0.36, swatch, 42 + i % 2 * 26, 85, 3)

    return _spray(rng, 6, frond)


def reeds(rng):
    blades = _spray(rng, 6, lambda _: _blade(rng.uniform(50, 85), rng.uniform(8, 26), 11, sw.LEAF))
    head = lathe([(0, 62), (5, 68), (5, 88), (0, 94)], sw.BARK, 3)
    cattail = tube([(0, 0, 0), (0, 66, 0)], 1.8, sw.GRASS, 3) + head
    return blades.lit_from_above() + cattail.pitched(9).around(2)


def puff(rng, radius, swatch, sides=8):
    """A lump of foliage in ragged tiers, with a leafy hem."""
    hem = np.arange(sides * 2) % 2
    profile = [(0, -0.42), (1, -0.3), (0.97, 0.22), (0.6, 0.7), (0, 0.88)]
    rings = []
    for index, (out, up) in enumerate(profile):
        angle = np.arange(sides * 2) * np.pi / sides
        ragged = hem * (index == 1)
        reach = out * (1 - 0.14 * ragged) * (1 + 0.06 * np.sin(angle * 3 + rng.uniform(0, 6)))
        rings.append(
            np.stack([reach * np.sin(angle), up + 0.24 * ragged, reach * np.cos(angle)], -1)
        )
    points = np.vstack([rings[0][:1], rings[1], rings[2][1::2], rings[3][::2], rings[4][:1]])
    i = np.arange(sides)
    tip, notch, waist, shoulder = 1 + 2 * i, 2 + 2 * i, 1 + 2 * sides + i, 1 + 3 * sides + i
    next_tip, next_shoulder, last_waist = np.roll(tip, -1), np.roll(shoulder, -1), np.roll(waist, 1)
    faces = [
        (0 * i, np.roll(notch, -1), notch),
        (tip, notch, waist),
        (notch, next_tip, waist),
        (last_waist, tip, waist),
        (last_waist, waist, shoulder),
        (shoulder, waist, next_shoulder),
        (shoulder, next_shoulder, 0 * i + 1 + 4 * sides),
    ]
    tones = np.r_[
        0, 0.3 - 0.22 * hem, rng.uniform(0.45, 0.65, sides), rng.uniform(0.7, 0.9, sides), 1
    ]
    tiers = replace(swatch, courses=6, joint=0.8)
    return mesh(points * radius, np.hstack([np.array(f) for f in faces]).T, tiers, tones)


def crown(rng, radius, swatch, lumps=4):
    lower = _spray(
        rng,
        lumps,
        lambda _: puff(rng, radius * rng.uniform(0.55, 0.68), swatch, 6)
        .toned(0, 0.8)
        .pitched(14)
        .at(0, rng.uniform(-0.1, 0.1) * radius, radius * 0.52),
    )
    return lower + puff(rng, radius * 0.74, swatch, 7).toned(0.2, 1).at(y=radius * 0.48)


def bush(rng, swatch=sw.LEAF, berries=None):
    shape = puff(rng, 48, swatch, 6).at(y=20)
    shape += puff(rng, 33, swatch, 5).toned(0, 0.85).at(40, 11, 12)
    if berries:
        bloom = _blossom(10, Swatch(f"{berries} {berries} ffe070"), 3)
        shape += _spray(rng, 5, lambda _: bloom.at(y=47).pitched(rng.uniform(25, 65)).at(y=20))
    return shape


def trunk(height, radius, swatch=sw.BARK, lean=0, sides=6):
    """With a flared foot; its top is at (0, height, lean)."""
    path = [(0, -12, 0), (0, height * 0.18, 0), (0, height * 0.6, lean * 0.4), (0, height, lean)]
    return tube(path, np.array([1.75, 1.05, 0.85, 0.8]) * radius, swatch, sides)


def tree(rng, swatch=sw.LEAF, bark=sw.BARK, lumps=4):
    height, lean = rng.uniform(190, 240), rng.uniform(0, 25)
    return trunk(height, 22, bark, lean, 5) + crown(rng, 125, swatch, lumps).at(0, height, lean)


def far_tree(rng, swatch=sw.DEEP_LEAF):
    """Cheap enough to make a forest of."""
    height = rng.uniform(95, 135)
    stem = tube([(0, -20, 0), (0, height, 0)], (30, 18), sw.BARK, 4)
    lower = puff(rng, 120, swatch, 6).toned(0, 0.8).at(y=height + 10)
    return stem + lower + puff(rng, 82, swatch, 5).toned(0.2, 1).at(12, height + 92, 0)


def thicket(rng, swatch=sw.DEEP_LEAF):
    return puff(rng, 90, swatch, 6).at(y=30)


def palm(rng, frond=sw.FROND):
    height, lean = rng.uniform(230, 310), rng.uniform(30, 80)
    path = curve([(0, -10, 0), (0, height * 0.5, lean * 0.65), (0, height, lean)], 5)
    top = _spray(rng, 8, lambda i: leaf(rng.uniform(140, 165), 52, frond, 22 + i % 2 * 38, 105, 3))
    nuts = ball(13, sw.BARK, 5, 3).at(0, -13, 14).around(3)
    return tube(path, (23, 15, 13, 11), sw.PALM_BARK, 5) + (top + nuts).at(0, height, lean)


def bananas(count=6):
    fruit = tube([(0, 0, 3), (0, -9, 17), (0, -28, 22), (0, -46, 13)], (2, 8, 8, 1), sw.BANANA, 3)
    return fruit.around(count)


def banana_palm(rng):
    height = rng.uniform(160, 200)
    blade = Swatch("3c9c2c 7cd034 c0e850", courses=10, joint=0.87)
    top = _spray(rng, 7, lambda i: leaf(rng.uniform(135, 165), 70, blade, 42 + i % 2 * 32, 100, 3))
    stem = tube([(0, -10, 0), (0, height, 0)], (21, 12), Swatch("8a7a30 a8c448", courses=5), 5)
    bunch = bananas(5).scaled(1.15) + bananas(4).at(y=-30)
    return stem + top.at(y=height - 8) + bunch.at(0, height - 12, 36)


def fir(rng, needles=sw.NEEDLES, tiers=4):
    shape = tube([(0, -15, 0), (0, 90, 0)], (22, 14), sw.BARK, 4)
    for index, t in enumerate(np.linspace(0, 1, tiers)):
        tier = skirt(98 - 54 * t, 135 - 30 * t, needles, 10, 0.2, 0.52)
        shape += tier.turned(rng.uniform(0, 360)).at(y=55 + 62 * index * 4 / tiers)
    return shape


def acacia(rng, swatch):
    def limb(i):
        end = np.array([0, rng.uniform(215, 235) + 32 * i, rng.uniform(60, 105)])
        branch = tube([(0, 85, 0), end * (1, 0.72, 0.65), end], (12, 7), sw.BARK, 4)
        return branch + puff(rng, 105, swatch, 7).scaled(1, 0.42, 1).at(*end)

    return tube([(0, -10, 0), (0, 100, 0)], (23, 14), sw.BARK, 5) + _spray(rng, 3, limb)


def dead_tree(rng, bark=sw.DARK_WOOD):
    height = rng.uniform(230, 290)
    path = curve([(0, -10, 0), (12, height * 0.35, 0), (-18, height * 0.7, 8), (22, height, 0)], 6)

    def limb(i):
        foot, reach = height * (0.38 + 0.11 * i), 120 - 14 * i
        arm = [(0, 0, 0), (0, 18, reach * 0.55), (12, 62, reach * 0.8), (0, 84, reach * 1.15)]
        twig = tube([arm[1], (-28, 22, reach * 0.95), (-30, 48, reach * 1.1)], (6, 0), bark, 3)
        return (tube(arm, (13, 8, 0), bark, 4) + twig).at(y=foot)

    return tube(path, (40, 23, 18, 13, 0), bark, 5) + _spray(rng, 4, limb)


def bamboo(rng):
    def cane(_):
        height = rng.uniform(220, 330)
        stem = tube([(0, -10, 0), (0, height, 0)], (9, 6), Swatch("4c9c34 b4dc5c", courses=8), 4)
        leaves = _spray(rng, 4, lambda i: leaf(72, 22, sw.LEAF, 35, 60, 2).at(y=height - i * 30))
        return (stem + leaves).pitched(rng.uniform(2, 9)).at(z=20)

    return _spray(rng, 3, cane)


def mushroom(rng, cap, spots=0, sides=7):
    """About 26 high; `spots` are worth having only on one that will be scaled up."""
    profile = [(0, 16), (14, 14), (13, 20), (7.5, 25.5), (0, 27)]
    head = lathe(profile if spots else [(14, 14), (10, 23), (0, 27)], cap, sides)
    stem = lathe(
        [(5.6, -2), (5, 5), (3.6, 17)] if spots else [(5.5, -1), (3.5, 17)], STALK, sides * 2 // 3
    )
    for index in range(spots):
        out, up, tilt = ((10.3, 23, 45), (13.5, 17.5, 80), (4, 26.4, 13))[index % 3]
        spot = dome(rng.uniform(1.8, 2.6), 0.9, sw.WHITE, 6, 1).toned(0.7, 1).pitched(tilt)
        head += spot.at(0, up - 0.2, out - 0.2).turned(360 * index / spots + rng.uniform(-8, 8))
    return (stem + head).pitched(rng.uniform(0, 9))


def mushrooms(rng, cap):
    return mushroom(rng, cap) + mushroom(rng, cap, sides=6).scaled(0.62).at(18, 0, 6)


def _ribbed(path, radii, sides):
    """A tube whose tones run round it, so that it looks ribbed."""
    return tube(path, radii, _CACTUS, sides).striped(sides)


def cactus(rng):
    height = rng.uniform(150, 210)
    body = _ribbed([(0, y, 0) for y in (-10, height - 30, height - 8, height)], (21, 25, 16, 0), 8)

    def arm(_):
        path = [(0, 0, 8), (0, 2, 46), (0, 24, 60), (0, 66, 60), (0, 78, 60)]
        return _ribbed(path, (13, 15, 16, 13, 0), 6).at(y=height * rng.uniform(0.3, 0.52))

    return body + _spray(rng, 2, arm)


def barrel_cactus(rng):
    body = ball(15, _CACTUS, 10, 3, np.tile([1, 0.84], 5)).striped(10).at(y=10)
    return body + _blossom(8, Swatch("ff5c9c ff8cb8 ffe070"), 3).at(rng.uniform(-2, 2), 25, 0)


def pumpkin(rng):
    body = ball(20, _PUMPKIN, 12, 4, np.tile([1, 0.88], 6)).scaled(1, 0.75, 1).striped(12)
    stalk = tube([(0, 10, 0), (rng.uniform(-4, 4), 22, 2)], (4, 2), sw.DEEP_LEAF, 3)
    return (body + stalk).at(y=12)


def stump(rng):
    flare = lathe([(40, -6), (27, 12), (25, 38)], sw.BARK, 8, wobble=rng.uniform(0.94, 1.04, 8))
    return flare + disc(26, sw.CUT_WOOD).at(y=37.5)


def log(length, radius, sides=6):
    """Lies along x, about its middle."""
    end = disc(radius, sw.CUT_WOOD, sides).at(y=length / 2)
    side = lathe([(radius, -length / 2), (radius, length / 2)], sw.BARK.like(0.7), sides)
    return (side + end + end.pitched(180)).rolled(90)


def haystack(rng):
    tiers = skirt(74, 95, sw.THATCH, 14, 0.1, 0.9)
    tiers += skirt(60, 62, sw.THATCH, 12, 0.16, 0.75).at(y=62)
    return tiers.turned(rng.uniform(0, 90)).at(y=-8) + cylinder(4, 145, sw.WOOD, 4)


def lotus(rng):
    petals = Swatch("fff0f4 ff7cac")
    bloom = _spray(rng, 6, lambda _: _blade(17, 14, 15, petals)).lit_from_above()
    return disc(27, sw.LEAF.like(0.6), 7).at(y=2) + bloom.at(y=2)


def posy(rng, colour):
    """A clump of leaves in flower, low enough to run through."""
    leaves = _spray(rng, 6, lambda _: leaf(36, 19, sw.DEEP_LEAF, 50, 70, 2).toned(0.2, 1))
    return leaves + _spray(rng, 3, lambda i: _daisy(colour).at(y=22 + 2 * i).pitched(32))
