"""Level 2: a bend of the river, with the water mill and a wooden bridge."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.place import AHEAD, BEHIND, LEFT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.shapes import box, curve, join, lathe, plate, skirt, tube, unit
from art.places.swatches import Swatch

SETTINGS = Settings(
    sky=1,
    day_sound="jungle/2",
    night_sound="twinlight/2",
    camera_distance=420,
    fog_distance=250,
    camera_height_fix=0,
    butterflies=True,
)
_WILLOW = Swatch("3c8c3c 8cc83c d4ec68")
_BIRCH = Swatch("f4f0e4 f4f0e4 f4f0e4 6c645c", stripes=14)


def water_mill():
    paddle = box(7, 42, 52, sw.PLANKS).at(y=88)
    paddles = join(paddle.rolled(angle) for angle in range(0, 360, 30))
    wheel = things.wheel(112, sw.DARK_WOOD.like(1), 6).at(z=22) + paddles
    wheel += things.wheel(112, sw.DARK_WOOD.like(1), 6).at(z=-22)
    mill = buildings.house(210, 175, 190, sw.PLASTER, sw.RED_TILES).at(-70)
    mill += buildings.chimney().at(-130, 215, -30)
    annex = box(150, 130, 130, sw.MASONRY).at(105, -10, -15)
    annex += buildings.roof(170, 170, 70, sw.RED_TILES).turned(90).at(105, 112, -15)
    return (
        mill + annex + wheel.spinning((0, 0, 1)).at(140, 105, 95) + things.barrel().at(-200, 0, 100)
    )


def camp(rng):
    """A round tent with a scalloped roof and a pennant."""
    cloth = Swatch("2c88d0 fff4dc", stripes=2)
    wall = lathe([(104, -10), (88, 85)], cloth, 16).striped(16)
    roof = skirt(118, 105, Swatch("ffd040 e8482c f4ecd4 e8482c", stripes=4), 20, 0.12, 0.42)
    pennant = plate([(58, 16), (0, 32), (0, 0)], sw.GOLD).two_sided().at(y=196)
    mast = tube([(0, 160, 0), (0, 232, 0)], 4, sw.DARK_WOOD, 4)
    door = plate([(36, 0), (0, 82), (-36, 0)], sw.SHADOW).pitched(-9).at(z=104)
    tent = wall + roof.at(y=72) + mast + pennant + door
    return tent + things.campfire(rng).at(60, 0, 160) + things.woodpile(rng).at(-130, 0, 100)


def span_river(place, river):
    """Puts the bridge at the nearest reach that is clear of the paths and of the camera."""
    distances = np.hypot(*river.T)
    across = unit(np.gradient(river, axis=0))[:, ::-1] * (1, -1)
    deck = river + across * np.linspace(-190, 190, 9)[:, None, None]
    free = (place.routes.clearance(deck).min(0) > 75) & (np.linalg.norm(deck, axis=-1).min(0) > 930)
    index = np.where(free, distances, np.inf).argmin()
    turn = np.degrees(np.arctan2(*across[index]))
    place.put(buildings.bridge(390).turned(turn), river[index], 150)


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(90)
    mill = place.landmark(water_mill(), AHEAD, 1250)
    place.landmark(camp(rng), BEHIND, turn=-20)
    place.landmark(buildings.house(170, 130, 160, sw.PLANKS, sw.BLUE_TILES), LEFT, turn=15)

    surfaces.turf(ground, "34904c 48a848 68bc48 8ccc50 a8d85c")
    surfaces.earth(
        ground,
        surfaces.union(place.clearing(270), place.trails(3, 44)),
        "a08458 c4a874 dcc490 e8d4a4",
    )
    surfaces.paving(ground, ground.radius - 205, "b4b0a4 d0c8b4 c0bcb8 dcd4c0", "8c7c58", 58)
    race = mill + (120, 190)
    river = curve(
        [
            polar(150, 2900),
            polar(157, 1650),
            polar(166, 950),
            polar(205, 700),
            race,
            mill + (560, 60),
            polar(292, 2100),
            polar(290, 2900),
        ],
        80,
    )
    surfaces.water(
        ground, ground.line([river], 155) + ground.noise(200) * 16, "8cecd8 38c4dc 1c9cd4 1c80c4"
    )
    ground.stamp(
        motifs.LILY_PAD, 1500, 14, "58b848 78cc50", ground.liquid * (ground.noise(110) > 0.9)
    )
    surfaces.blades(ground)
    surfaces.dapple(ground, 0.45, 560)
    surfaces.weeds(ground, "48a850 5cb858")
    surfaces.flowers(ground, "ffffff 7cb4ff ffe040")

    span_river(place, river)
    dressing.lights(place, things.lamp_post)
    place.scatter(things.boat, 2, (700, 1700), where=ground.open_water)
    place.scatter(plants.reeds, 34, (560, 1500), (0.7, 1.3), ground.shore)
    place.scatter(
        partial(rocks.rock, size=(34, 26, 28), corners=12), 16, (560, 1400), where=ground.shore
    )
    place.scatter(partial(plants.tree, swatch=_WILLOW, bark=_BIRCH), 13, (1050, 1800), (0.9, 1.25))
    place.scatter(things.fence, 7, (900, 1100), facing=True)
    place.scatter(partial(plants.bush, berries="8cb8ff"), 14, (760, 1400), (0.8, 1.4))
    dressing.forest(place, sw.LEAF, sw.DEEP_LEAF)
    place.scatter(plants.thicket, 34, (1200, 2300), (0.7, 1.3))
    dressing.meadow(place, "ffffff 78a8ff")
