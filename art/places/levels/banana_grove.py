"""Level 1: the clearing where the heroine lives, in her tree house among the banana palms."""

from functools import partial

import numpy as np

from art.places import surfaces
from art.places import swatches as sw
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.props.dressing import VERGE
from art.places.shapes import ball, beam, box, curve, join, lathe, loft, tube

SETTINGS = Settings(
    sky=1,
    day_sound="jungle/1",
    night_sound="twinlight/1",
    camera_distance=400,
    fog_distance=240,
    camera_height_fix=0,
    butterflies=True,
)


def tree_house(rng):
    trunk = lathe([(125, -15), (72, 28), (56, 90), (74, 165)], sw.BARK, 12, wobble=[1, 0.8] * 6)
    limb = tube(curve([(30, 110, -20), (135, 190, -55), (175, 320, -70)], 5), (34, 20), sw.BARK)
    crowns = join(
        plants.crown(rng, radius, sw.LEAF).at(*at)
        for radius, at in ((125, (185, 320, -70)), (125, (-185, 330, -70)), (150, (0, 385, -130)))
    )
    home = buildings.deck(145) + buildings.hut(84, 112)
    home += (
        things.lantern().at(118, -16, 84) + plants.bananas().scaled(1.4).at(70, -14, 118)
    ).paired()
    ladder = things.ladder((0, -5, 190), (0, 175, 140))
    return trunk + limb.paired() + crowns + home.at(y=165) + ladder


def banana_stall(rng):
    awning = buildings.roof(170, 250, 45, sw.Swatch("ffd83c fff8e0", stripes=6), 6).turned(90)
    posts = join(beam((105, -10, z), (105, 160, z), 8, sw.WOOD) for z in (-60, 60)).paired()
    wares = join(things.banana_basket(rng).scaled(0.9).at(x, 55, 45) for x in (-62, 0, 62))
    counter = box(200, 56, 60, sw.PLANKS).at(z=45)
    extras = things.supplies(rng).at(130, 0, 70) + things.lantern().at(-105, 150, 80)
    return awning.at(y=150) + posts + counter + wares + extras


def lookout():
    legs = beam((0, -10, 95), (0, 215, 55), 11, sw.PALM_BARK).around(4, 45)
    braces = beam((-60, 40, 60), (46, 170, 46), 6, sw.WOOD).around(4)
    posts = beam((0, 0, 62), (0, 100, 62), 5, sw.WOOD).around(4, 45)
    top = buildings.deck(88) + posts + buildings.thatched_roof(105, 85).at(y=88)
    top += things.lantern().at(y=88) + things.flag(sw.GOLD, 70).at(y=175)
    return legs + braces + top.at(y=215) + things.ladder((0, -5, 125), (0, 215, 84))


def waterfall(rng):
    cliff = rocks.rock(rng, sw.MOSSY_STONE, (120, 290, 80)).at(z=-35)
    cliff += rocks.rock(rng, sw.MOSSY_STONE, (62, 190, 62), 14).at(105, 0, 30).paired()
    fall = [(255, -30, 22), (248, 28, 30), (170, 62, 36), (0, 84, 46)]
    rings = [[(half * t, y, z - 14 * t * t) for t in np.linspace(1, -1, 7)] for y, z, half in fall]
    sheet = loft(rings, sw.Swatch("38b4e8 e8fcff"), closed=False).striped(7).lit_from_above()
    spray = join(ball(26, sw.WHITE, 6, 3).at(x, 4, 96 - abs(x) / 4) for x in (-40, 0, 40))
    return cliff + sheet + spray.lit_from_above() + plants.fern(rng).at(95, 150, 30)


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(80)
    home = place.landmark(tree_house(rng), AHEAD)
    stall = place.landmark(banana_stall(rng), RIGHT, turn=-15)
    place.landmark(lookout(), LEFT)
    pond = place.landmark(waterfall(rng), BEHIND, 1300) * 0.82

    surfaces.turf(ground, "459440 62ac3c 84c240 a4d048 bcdc58")
    yards = ground.disc(home * 0.9, 190), ground.disc(stall * 0.93, 150)
    surfaces.earth(
        ground,
        surfaces.union(place.clearing(262), place.trails(3), *yards),
        "b47c40 d6a45c e8c07c f0d090",
    )
    surfaces.kerb(ground, 196, "c8b8a0 e0d4bc b8b0a4", "b88850")
    surfaces.water(ground, ground.disc(pond, 200) + ground.noise(140) * 30, "7ce4d4 30b8d4 1c8cc8")
    surfaces.blades(ground)
    surfaces.dapple(ground, 0.5)
    surfaces.weeds(ground, "54a840 68b848 489c48")
    surfaces.flowers(ground, "ffffff ffe040 ff8cb0")

    dressing.lights(place)
    place.scatter(things.banana_basket, 4, (200, 330), near=home, where=1 - ground.liquid)
    place.scatter(plants.banana_palm, 10, (980, 1500), (0.95, 1.3))
    place.scatter(plants.palm, 5, (1050, 1800))
    place.scatter(things.fence, 6, (870, 1080), facing=True)
    place.scatter(partial(plants.bush, berries="ff5c78"), 12, (760, 1300), (0.8, 1.4))
    place.scatter(partial(rocks.boulders, swatch=sw.MOSSY_STONE), 8, (700, 1500), (0.5, 1.2))
    dressing.forest(place, sw.DEEP_LEAF, sw.LEAF)
    place.scatter(plants.thicket, 18, (1150, 2300), (0.7, 1.4))
    place.scatter(plants.stump, 4, VERGE, (0.7, 1))
    place.scatter(plants.fern, 9, (480, 1200), (0.7, 1.4))
    dressing.meadow(place, "ffffff ff6c9c", tufts=70)
