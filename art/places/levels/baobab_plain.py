"""Level 10: dry grassland round a great baobab, a water hole and old bones."""

from functools import partial

import numpy as np

from art.places import surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.place import AHEAD, BEHIND, LEFT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.props.dressing import VERGE
from art.places.shapes import join, lathe, tube
from art.places.swatches import Swatch

SETTINGS = Settings(sky=4, day_sound="jungle/3", night_sound="twinlight/1", camera_distance=420)
_GREY_BARK = Swatch("8c6450 b48c6c c8a480")
_ACACIA = Swatch("3c682c 709834 b4c44c")
_KOPJE = Swatch("9c6448 c8906c e8bc8c")
_CLAY = Swatch("b05c30 e08c4c")


def baobab(rng):
    profile = [(135, -15), (104, 30), (108, 110), (88, 210), (66, 265), (0, 290)]
    bole = lathe(profile, _GREY_BARK, 14, wobble=np.tile([1, 0.9], 7))

    def limb(index):
        end = np.array([0, 345 + index % 2 * 42, 190 - index % 2 * 70])
        branch = tube([(0, 235, 35), end * (1, 0.86, 0.68), end], (34, 19, 11), _GREY_BARK, 5)
        foliage = plants.puff(rng, 98, _ACACIA, 7).scaled(1, 0.55, 1).at(*end + (0, 14, 0))
        return (branch + foliage).turned(index * 45)

    home = buildings.door(50, 84).at(z=106)
    home += buildings.window(30).pitched(-10).at(0, 175, 96).turned(20)
    return bole + join(map(limb, range(8))) + home + things.lantern().at(125, 290, 70).paired()


def kopje(rng):
    """A heap of round boulders with a ledge jutting out."""
    ledge = rocks.rock(rng, _KOPJE, (70, 42, 170)).pitched(-18).at(0, 165, 50)
    return rocks.crag(rng, _KOPJE).scaled(1.3, 0.9, 1.2).at(z=-50) + ledge


def clay_hut(_rng):
    wall = lathe([(80, -8), (80, 96)], Swatch("c87040 c87040 fff0d0 783820 c87040", stripes=5), 10)
    return (
        wall
        + buildings.door(42, 70, leaf=sw.WINDOW).at(z=74)
        + buildings.thatched_roof(112, 105).at(y=86)
    )


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(60)
    place.landmark(baobab(rng), AHEAD, turn=15)
    place.landmark(rocks.skeleton(), 200, turn=-20)
    place.landmark(kopje(rng), BEHIND)
    camp = place.landmark(clay_hut(rng), LEFT, turn=20)

    surfaces.turf(ground, "a8a83c c8b844 e0c854 ecd868 f4e480")
    dirt = surfaces.union(place.clearing(310), place.trails(3, 50), ground.noise(210) * 80 + 105)
    surfaces.earth(ground, dirt, "c87840 e09858 ecb070 f4c488", "d8a880 b88060")
    surfaces.cracks(ground, dirt + 55, 58, "a85830", 1.7)
    hole = ground.disc(polar(285, 760), 170) + ground.noise(150) * 26
    ground.fill("84ac44", inside(hole - 120, 70) * ground.fertile * 0.8)
    surfaces.water(ground, hole, "a0dcc0 50b4c4 3090c0", "94603c b88050", 40)
    surfaces.blades(ground, 44000, 20)
    ground.glow = np.maximum(ground.glow, ground.fertile * 0.14)
    surfaces.flowers(ground, "ff7838", 0.03)

    dressing.lights(place)
    place.scatter(clay_hut, 2, (220, 380), (0.75, 0.9), near=camp, facing=True)
    place.scatter(partial(plants.acacia, swatch=_ACACIA), 24, (1080, 2700), (0.9, 1.4))
    place.border(partial(plants.thicket, swatch=_ACACIA), 36, (0.7, 1.3))
    place.scatter(partial(rocks.stalagmites, swatch=_CLAY), 9, (720, 1500), (0.35, 0.8))
    place.scatter(partial(rocks.boulders, swatch=_KOPJE), 24, (560, 2300), (0.45, 1.6))
    place.scatter(partial(plants.bush, swatch=_ACACIA), 26, (620, 2200), (0.6, 1.4))
    place.scatter(
        lambda _: rocks.skull().scaled(0.7),
        4,
        (400, 850),
        where=ground.bare > ground.liquid,
        facing=True,
    )
    place.scatter(plants.reeds, 12, (500, 1000), (0.6, 1), ground.shore)
    place.scatter(partial(plants.fern, swatch=Swatch("3c8c6c 78c08c e08858"), length=45), 12, VERGE)
    place.scatter(
        partial(plants.tuft, swatch=sw.DRY_GRASS, height=30), 110, (600, 1500), (1.2, 2.2)
    )
    dressing.meadow(place, "", sw.DRY_GRASS, _KOPJE, 130)
