"""Level 4: the overgrown court of a stepped temple, watched by stone heads."""

from functools import partial

import numpy as np

from art.places import surfaces
from art.places import swatches as sw
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings
from art.places.props import buildings, dressing, plants, things
from art.places.props.dressing import VERGE
from art.places.shapes import beam, box, hull, join, lathe, leaf
from art.places.swatches import Swatch

SETTINGS = Settings(
    sky=1,
    day_sound="jungle/4",
    night_sound="twinlight/4",
    camera_distance=420,
    fog_distance=255,
    camera_height_fix=0,
    butterflies=True,
)
_BLOCKS = Swatch("84806c b4a884 98a860", courses=3)
_STAIRS = Swatch("c8bc98 e4d8b0", courses=14)
_CARVED = Swatch("68786c 909c88 80a84c")
_PALE = Swatch("b4ac8c dcd4b0")
_EYES = Swatch("28d890 b8ffd8", glow=120)


def brazier(_rng):
    bowl = lathe([(24, -4), (13, 14), (13, 52), (32, 76), (0, 72)], _PALE, 6, True)
    return bowl + things.flame(1.4).at(y=70)


def temple(rng):
    tiers = join(
        box(430 - 80 * i, 68, 350 - 64 * i, _BLOCKS, 7, 0.92).at(y=60 * i - 8) for i in range(4)
    )
    ramp = [(x, y, z) for x in (-48, 48) for y, z in ((0, 232), (238, 74), (0, 60))]
    rail = beam((56, 0, 232), (56, 244, 72), 14, _PALE)
    shrine = box(130, 88, 104, _BLOCKS) + buildings.door(46, 66, sw.GOLD, sw.WINDOW).at(z=52)
    shrine += box(160, 22, 130, _CARVED, 6).at(y=86)
    shrine += buildings.monkey_head(sw.GOLD, sw.GOLD.like(1), _EYES).scaled(0.55).at(y=104)
    fires = brazier(rng).scaled(0.8).at(122, 118, 112) + brazier(rng).at(105, 0, 215)
    creepers = join(
        plants.puff(rng, radius, sw.LEAF, 5).at(*at)
        for radius, at in (
            (46, (-185, 66, 135)),
            (36, (135, 185, 60)),
            (52, (205, 15, 150)),
            (32, (-105, 185, 90)),
        )
    )
    return tiers + hull(ramp, _STAIRS) + (rail + fires).paired() + shrine.at(y=238) + creepers


def guardian():
    head = buildings.monkey_head(_CARVED, _PALE, _EYES).scaled(1.35).at(y=26)
    return box(230, 50, 200, _BLOCKS, 8).at(y=-10) + head


def gateway(rng):
    pier = join(
        box(74, 58, 70, _CARVED, 6).turned(rng.uniform(-8, 8)).at(105, 56 * i - 8) for i in range(4)
    )
    vines = join(leaf(110, 26, sw.LEAF, -60, 35, 2).at(x, 250, 36) for x in (-70, -30, 85))
    crest = buildings.monkey_head(_CARVED, _PALE, _EYES).scaled(0.5).at(y=255)
    return pier.paired() + box(330, 46, 84, _BLOCKS, 8).at(y=214) + vines + crest


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(90)
    steps = place.landmark(temple(rng).scaled(1.12, 1, 1), AHEAD)
    place.landmark(guardian(), RIGHT, turn=20)
    place.landmark(guardian(), LEFT, turn=20)
    place.landmark(gateway(rng), BEHIND, turn=20)

    surfaces.turf(ground, "448c3c 5ca03c 7cb440 98c048 b4cc58")
    roads = surfaces.union(
        place.trails(3, 70), ground.line([[(0, 0), steps]], 80), place.clearing(470)
    )
    surfaces.paving(
        ground,
        np.maximum(roads, 300 - ground.radius),
        "a4a488 c0bc9c b0b49c ccc4a0",
        "5c7c3c",
        74,
        0.2,
        0.16,
    )
    surfaces.plaza(ground, 330, "c4b890 dcd0a8 ccc4a4", "6c7848", 66)
    surfaces.inlay(ground, np.abs(ground.radius - 231) - 15, "38a890", 0.7)
    surfaces.inlay(
        ground, np.maximum(surfaces.star(ground, 10, 118, 195), 84 - ground.radius), "e8b838", 0.75
    )
    moss = smoothstep(0.6, 1.1, ground.noise(75) + ground.ragged * 0.04) * smoothstep(
        220, 420, ground.radius
    )
    ground.fill("78a440", moss * 0.7)
    surfaces.blades(ground)
    surfaces.dapple(ground, 0.65)
    surfaces.weeds(ground, "589c3c 70ac44")
    surfaces.flowers(ground, "ff7848 ffd840", 0.07)

    dressing.lights(place, brazier)
    place.scatter(
        partial(buildings.column, swatch=_CARVED), 16, (900, 1300), where=1 - ground.liquid
    )
    place.scatter(partial(buildings.ruined_wall, swatch=_CARVED), 9, (780, 1400), facing=True)
    place.scatter(
        lambda rng: box(46, 32, 34, _CARVED, 6).rolled(rng.uniform(0, 14)).at(y=-6), 16, VERGE
    )
    place.scatter(plants.palm, 12, (1050, 1800), (1, 1.3))
    dressing.forest(place, sw.DEEP_LEAF)
    place.scatter(plants.thicket, 40, (1100, 2300), (0.7, 1.4))
    place.scatter(plants.fern, 22, (500, 1300), (0.8, 1.7))
    dressing.meadow(place, "ff6840", stone=_CARVED, tufts=90)
