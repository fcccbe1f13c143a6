"""Level 11: a canyon floor of red sand, under buttes and a stone arch."""

from functools import partial

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, Settings
from art.places.props import dressing, plants, rocks, things
from art.places.shapes import ball, beam, box, join, lathe, slab
from art.places.swatches import Swatch

SETTINGS = Settings(sky=4, day_sound="twinlight/5", night_sound="twinlight/5")
_STRATA = Swatch("b04830 cc603c e08c58 bc5034 d4744a e8a470 c45838", stripes=13)
_RUBBLE = Swatch("a04430 d0704c f0a070")
_SAGE = Swatch("587858 88a878 c0d09c")
_BLEACHED = Swatch("a88460 dcc098", courses=7)


def wind_pump():
    legs = beam((0, -10, 70), (0, 290, 12), 7, sw.DARK_WOOD).around(4, 45)
    braces = join(
        beam((-w, y, w), (w * 0.7, y + 80, w * 0.7), 4, sw.WOOD) for y, w in ((20, 46), (110, 33))
    )
    blade = slab(
        [(-5, 20), (5, 20), (16, 88), (-16, 88)], 3, Swatch("f0ece0 f0ece0 e04838", stripes=3)
    )
    rotor = join(blade.rolled(angle) for angle in range(0, 360, 36)) + ball(14, sw.IRON, 6, 3)
    vane = slab([(0, -4), (105, -28), (105, 28), (0, 4)], 4, sw.RED).turned(60).at(y=295)
    tank = things.barrel().scaled(2.1, 1.9, 2.1).at(115, 0, 20)
    return legs + braces.around(4) + vane + rotor.spinning((0, 0, 1)).at(0, 295, 30) + tank


def covered_wagon(rng):
    hood = lathe(
        [(0, -92), (62, -90), (56, -45), (63, 0), (56, 45), (62, 90), (0, 70)], sw.PLASTER, 10
    )
    wheels = join(
        things.wheel(40, spokes=4, depth=7).at(x, 38, z) for x in (-62, 62) for z in (-58, 58)
    )
    body = box(200, 48, 104, _BLEACHED).at(y=42) + hood.rolled(90).at(y=112)
    return body + wheels + things.lantern().at(112, 140) + things.campfire(rng).at(-40, 0, 135)


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(90)
    place.landmark(rocks.arch(rng, _STRATA) + things.campfire(rng), AHEAD, turn=20)
    place.landmark(wind_pump(), 190)
    place.landmark(covered_wagon(rng), BEHIND, turn=20)
    place.landmark(rocks.butte(rng, _STRATA, 120, 400), LEFT)

    surfaces.dunes(ground, "d47444 e48c50 f0a460 f8b878", 2.0)
    # Ledges of bare rock, one on another.
    shelf = ground.noise(300) + ground.ragged * 0.009 - smoothstep(620, 250, ground.radius) * 2
    for step, colour in enumerate(("c05834", "d87448", "ec9c68", "c86040")):
        edge = (0.35 + step * 0.33 - shelf) * 150
        ground.shade(inside(edge - 7, 7) * 0.12)
        ground.fill(colour, inside(edge))
        ground.relief += inside(edge, 7) * 4
    wash = surfaces.union(place.clearing(290), place.trails(3, 62))
    surfaces.earth(ground, wash, "dc9860 ecb87c f4cc94 f8d8a8", "d88860 b86848")
    surfaces.cracks(ground, wash + 25, 66, "c07848", 1.8)
    ground.stamp(motifs.PEBBLE, 1300, 6, "b85838 e8a878 984830")
    ground.stamp(motifs.ROSETTE, 160, 13, "88a060 a8b070")

    dressing.lights(place, things.lamp_post)
    place.border(partial(rocks.butte, swatch=_STRATA, radius=210, height=250), 34, (0.7, 1.35))
    place.scatter(
        partial(rocks.butte, swatch=_STRATA, radius=62, height=270, sides=6),
        12,
        (1050, 1900),
        (0.7, 1.3),
    )
    place.scatter(plants.cactus, 20, (760, 1700), (0.5, 1.25))
    place.scatter(partial(rocks.boulders, swatch=_RUBBLE), 30, (500, 1700), (0.4, 1.3))
    place.scatter(partial(things.fence, swatch=_BLEACHED), 6, (820, 1100), facing=True)
    place.scatter(things.signpost, 2, (850, 1000), facing=True)
    place.scatter(plants.barrel_cactus, 16, (330, 1000), (0.8, 1.5))
    place.scatter(lambda _: rocks.skull().scaled(0.7), 4, (380, 800), facing=True)
    place.scatter(partial(plants.bush, swatch=_SAGE), 16, (560, 1500), (0.45, 0.9))
    dressing.meadow(place, "", sw.DRY_GRASS, _RUBBLE, 60)
