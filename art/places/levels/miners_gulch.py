"""Level 6: a gold miners' gulch among crags and pines, with a railway through it."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import dense, inside
from art.places.place import AHEAD, BEHIND, LEFT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.props.dressing import FIELD, VERGE
from art.places.shapes import beam, box, curve, unit
from art.places.swatches import Swatch

SETTINGS = Settings(
    sky=3,
    day_sound="jungle/2",
    night_sound="twinlight/1",
    camera_distance=380,
    fog_distance=230,
    camera_height_fix=30,
    butterflies=True,
)
_CRAG = Swatch("5c5468 7c7484 a09490 b4a898")
_NUGGET = Swatch("ffb01c fff090", glow=100)
_SCRUB = Swatch("4c7434 84a040 c0c860")


def ore(rng):
    return rocks.rock(rng, _NUGGET, (38, 24, 26), 12)


def mine(rng):
    hill = rocks.rock(rng, _CRAG, (215, 330, 130), 26).at(z=-60)
    hill += rocks.rock(rng, _CRAG, (95, 190, 85)).at(-165, 0, 15)
    hill += rocks.boulders(rng, _CRAG).at(150, 0, 70)
    frame = box(26, 165, 26, sw.WOOD).rolled(4).at(76, -5, 112) + things.lantern().at(104, 158, 122)
    adit = (
        box(140, 155, 110, sw.SHADOW).at(z=52)
        + frame.paired()
        + box(230, 28, 36, sw.WOOD, 5).at(0, 156, 112)
    )
    sign = box(120, 44, 8, sw.PLANKS).rolled(-5).at(0, 192, 118)
    sign += ore(rng).scaled(0.7).at(0, 204, 122)
    return hill + adit + sign + things.cart(ore(rng)).turned(70).at(10, 0, 175)


def winding_tower(rng):
    legs = beam((0, -10, 105), (0, 260, 48), 12, sw.WOOD).around(4, 45)
    braces = beam((-68, 20, 68), (50, 150, 50), 6, sw.DARK_WOOD) + beam(
        (50, 150, 50), (-36, 255, 36), 6, sw.DARK_WOOD
    )
    braces += beam((-56, 150, 52), (56, 150, 52), 7, sw.WOOD)
    wheel = things.wheel(82, sw.RED, 6, 14).spinning((0, 0, 1)).at(0, 322, 18)
    rope = beam((78, 322, 18), (78, 120, 18), 3, sw.ROPE) + things.barrel().at(78, 66, 18)
    head = box(110, 14, 110, sw.PLANKS).at(y=226) + box(20, 100, 20, sw.WOOD).at(0, 235, -8)
    return legs + braces.around(4) + head + wheel + rope + things.supplies(rng).at(-120, 0, 70)


def railway(ground, track):
    surfaces.earth(ground, ground.line([track], 56), "7c6c64 988878 a89884", "b0a8a4 8c8484")
    points = dense(track, 40)
    sideways = unit(np.gradient(points, axis=0))[:, ::-1] * (1, -1)
    for lines, half_width, colour in (
        ([(p - s * 38, p + s * 38) for p, s in zip(points, sideways)], 9.5, "7c5030"),
        ([points + sideways * 23, points - sideways * 23], 4, "c4ccd8"),
    ):
        distance = ground.fine_line(lines, half_width)
        ground.shade(inside(distance - 3, 3) * 0.3)
        ground.fill(colour, inside(distance, 1.2))
        ground.relief += inside(distance) * 2


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(170)
    adit = place.landmark(mine(rng), AHEAD, turn=15)
    tower = place.landmark(winding_tower(rng), 195)
    place.landmark(buildings.house(170, 120, 170, sw.DARK_PLANKS, sw.BLUE_TILES), BEHIND, turn=20)
    place.landmark(rocks.crag(rng, _CRAG), LEFT)

    surfaces.turf(ground, "64983c 84a844 a4b84c bcc058")
    dirt = surfaces.union(place.clearing(430), place.trails(3, 80), ground.noise(260) * 90 + 10)
    surfaces.earth(ground, dirt, "a87444 c8945c dcac70 e8c088", "b0a49c d0c4b4 8c8488")
    surfaces.cracks(ground, np.maximum(dirt + 60, ground.noise(200) * 120 + 60), 52, "a06c40", 1.3)
    surfaces.paving(
        ground,
        np.maximum(ground.noise(170) * 80 + 120, 330 - ground.radius),
        "948c90 b4aca4 c4b8a8",
        "8c6844",
        84,
    )
    track = curve(
        [
            adit,
            adit * 0.62,
            polar(205, 400),
            polar(135, 380),
            polar(95, 800),
            polar(100, 1600),
            polar(105, 2600),
        ],
        70,
    )
    railway(ground, track)
    surfaces.blades(ground, 24000)
    surfaces.flowers(ground, "ffe040 c890f0", 0.06)
    ground.stamp(motifs.PEBBLE, 420, 6, "ffd030", ground.bare)
    # The lid of an old shaft, bound with riveted iron.
    surfaces.plank_floor(ground, 200, "9c7450 c09c70 d4b488", "687088")
    rivets = ground.fine_line([[spot, spot + 1] for spot in polar(np.arange(0, 360, 15), 191)], 5)
    surfaces.inlay(ground, rivets, "c4ccdc")

    dressing.lights(place, things.lamp_post)
    anywhere = 1 - ground.liquid
    place.scatter(lambda rng: things.cart(ore(rng)), 3, (650, 1100), where=anywhere)
    place.scatter(things.supplies, 4, (170, 330), near=tower, where=anywhere)
    place.scatter(things.woodpile, 4, (650, 1200), where=anywhere)
    place.scatter(things.signpost, 2, (800, 1000), where=anywhere, facing=True)
    place.scatter(partial(rocks.crag, swatch=_CRAG), 12, (1100, 1900), (0.6, 1.1), anywhere)
    place.scatter(plants.fir, 38, (950, 2400), (0.85, 1.35), anywhere)
    place.border(partial(rocks.crag, swatch=_CRAG), 30, (0.7, 1.3))
    place.border(plants.fir, 24, (0.9, 1.3))
    place.scatter(partial(rocks.boulders, swatch=_CRAG), 26, (500, 1500), (0.4, 1.2), anywhere)
    place.scatter(lambda rng: ore(rng).scaled(0.5), 6, VERGE, where=anywhere)
    place.scatter(partial(plants.bush, swatch=_SCRUB), 14, (600, 1400), (0.6, 1.2))
    place.scatter(partial(rocks.pebbles, swatch=_CRAG), 20, FIELD, (0.8, 1.5), anywhere)
    dressing.meadow(place, "ffd838", _SCRUB, _CRAG)
