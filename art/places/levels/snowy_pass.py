"""Level 13: a mountain pass deep in snow, with a log cabin among the firs."""

from functools import partial

import numpy as np

from art.places import surfaces
from art.places import swatches as sw
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things, winter
from art.places.props.dressing import VERGE
from art.places.shapes import box, join, lathe, tube
from art.places.swatches import Swatch

SETTINGS = Settings(sky=3, day_sound="twinlight/5", night_sound="twinlight/5", snow=True)
_LOGS = Swatch("7c4828 b87440", courses=7, joint=0.5)
_BERRY_BUSH = Swatch("1c5848 2c7858 e8f2ff ffffff")


def cabin(rng):
    house = buildings.house(240, 135, 200, _LOGS, sw.DARK_PLANKS)
    blanket = buildings.roof(290, 250, 150, sw.SNOW, 24).at(y=128)
    icicles = join(
        lathe([(0, -rng.uniform(22, 44)), (6, 0)], sw.SNOW, 4).at(x, 262 - abs(x) * 1.03, 122)
        for x in np.linspace(-135, 135, 10)
    )
    yard = things.woodpile(rng).at(180, 0, 50)
    yard += winter.snow_monkey(rng).scaled(0.9).at(-185, 0, 125)
    return house + blanket + icicles + buildings.chimney(120).at(70, 205, -20) + yard


def cairn(rng):
    stones = join(
        rocks.rock(rng, winter.CAPPED_ROCK, (62 - 12 * i, 46, 56 - 11 * i), 12).at(y=38 * i)
        for i in range(4)
    )
    pole = things.flag(height=150).at(y=140)
    lines = join(
        things.bunting((0, 255, 0), (x, 70, 50)) + box(10, 80, 10, sw.WOOD).at(x, -5, 50)
        for x in (-190, 190)
    )
    return stones + pole + lines


def sledge(_rng):
    runner = tube([(18, 3, -42), (18, 3, 34), (18, 14, 48), (18, 27, 42)], 3.5, sw.RED, 4)
    return runner.paired() + box(44, 13, 66, sw.PLANKS, 3).at(0, 7, -4)


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(150)
    home = place.landmark(cabin(rng), AHEAD, turn=15)
    place.landmark(cairn(rng), RIGHT, turn=20)
    place.landmark(winter.snow_monkey(rng).scaled(1.9), BEHIND, turn=20)
    place.landmark(rocks.crag(rng, winter.CAPPED_ROCK), LEFT)

    winter.snowfield(ground)
    trodden = surfaces.union(
        place.clearing(310), place.trails(3, 48), ground.line([[(0, 0), home]], 36)
    )
    surfaces.earth(ground, trodden, "a4c0f0 b8d0f4 c8daf6 d0dff6", "8890a8 e8f0fc")
    surfaces.paving(ground, place.clearing(215), "94a0c0 a8b0c8 b8bccc", "dce6f6", 60, 0.06)
    thaw = np.maximum(ground.noise(130) * 70 + 118, 420 - ground.radius)
    surfaces.earth(ground, thaw, "a8bcd8 8cac84 90b078", "98a0b0")
    surfaces.ice(
        ground,
        ground.disc(polar(205, 760), 150) + ground.noise(130) * 24,
        "b8ecf8 78c8ec 58a8e0",
        "e0ecfa f4f8ff",
    )
    winter.footprints(place, 5)

    dressing.lights(place, things.lamp_post)
    place.scatter(things.campfire, 1, (560, 760))
    place.border(partial(rocks.peak, swatch=winter.MOUNTAIN), 22, (0.6, 1.1))
    place.scatter(winter.fir, 60, (950, 2500), (0.7, 1.4))
    place.scatter(winter.fir, 10, (640, 950), (0.2, 0.3))
    place.scatter(things.fence, 9, (780, 1100), facing=True)
    place.scatter(winter.boulders, 26, (500, 1700), (0.4, 1.3))
    place.scatter(
        partial(plants.bush, swatch=_BERRY_BUSH, berries="e82838"), 14, (560, 1300), (0.5, 1.1)
    )
    place.scatter(sledge, 2, (420, 750))
    place.scatter(plants.stump, 5, VERGE, (0.7, 1))
    dressing.meadow(place, "", Swatch("8c7850 c8b488 f0e8d0"), winter.CAPPED_ROCK, 50)
