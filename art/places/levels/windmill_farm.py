"""Level 8: a farmyard between wheat fields and vegetable plots, under a windmill."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import gradient, smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings
from art.places.props import buildings, dressing, plants, things
from art.places.shapes import ball, beam, box, disc, dome, join, lathe
from art.places.swatches import Swatch

SETTINGS = Settings(sky=1, day_sound="jungle/3", night_sound="twinlight/3", butterflies=True)
_BARN = Swatch("b42c28 e04c38", courses=8, joint=0.78)
_WHEAT = Swatch("c08c24 f0c440 fff090")
_CANVAS = Swatch("f0e4c8 fffaec", courses=5)


def windmill():
    tower = lathe([(104, -10), (100, 50)], sw.MASONRY, 10) + lathe(
        [(98, 50), (68, 255)], sw.PLASTER, 10
    )
    cap = buildings.spire(94, 115, sw.RED_TILES).at(y=248)
    sail = beam((0, 0, 0), (0, 190, 0), 6, sw.DARK_WOOD) + box(52, 142, 4, _CANVAS).at(28, 46)
    sails = join(sail.rolled(angle + 30) for angle in range(0, 360, 90)) + ball(17, sw.RED, 6, 4)
    front = (
        buildings.door().at(z=98)
        + buildings.window(28).pitched(-8).at(0, 150, 82).turned(38).paired()
    )
    axle = beam((0, 268, 40), (0, 268, 112), 11, sw.DARK_WOOD)
    return tower + cap + front + axle + sails.spinning((0, 0, 1)).at(0, 268, 112)


def barn():
    silo = lathe([(56, -10), (56, 230)], sw.MASONRY, 10) + dome(62, 56, sw.BLUE_TILES, 10).at(y=228)
    return buildings.house(220, 140, 230, _BARN, sw.DARK_PLANKS, sw.WHITE).at(-40) + silo.at(
        135, 0, -30
    )


def well():
    wall = lathe([(52, -8), (52, 50), (38, 50), (36, 20)], sw.MASONRY, 10)
    posts = box(11, 140, 11, sw.WOOD).at(46).paired() + things.lantern().at(y=128)
    return (
        wall
        + disc(40, sw.SHADOW).at(y=26)
        + posts
        + buildings.roof(110, 130, 44, sw.RED_TILES, 9).turned(90).at(y=126)
    )


def sheep(_rng):
    fleece = ball(30, sw.WHITE, 10, 4, np.tile([1, 0.88], 5)).scaled(0.9, 0.85, 1.2).at(y=38)
    head = ball(13, sw.IRON, 6, 4).scaled(1, 1, 1.3).at(0, 44, 38)
    limbs = join(beam((13, -2, z), (13, 24, z), 4.5, sw.IRON) for z in (-17, 17))
    limbs += ball(7, sw.IRON, 4, 2).scaled(1.5, 0.6, 1).at(16, 50, 33)
    limbs += ball(3, sw.WHITE, 4, 2).at(7, 50, 49)
    return fleece + head + limbs.paired()


def field(ground, bearing, distance, width, length):
    """The region of a rectangular field, and the wave of its furrows."""
    outward, across = ground.along(bearing) - distance, ground.along(bearing + 90)
    region = np.maximum(np.abs(outward) - length / 2, np.abs(across) - width / 2)
    return region + ground.ragged * 0.35, np.sin((across + ground.ragged * 0.2) / 8.5)


def build(place):
    ground = place.ground
    place.hills(80)
    place.landmark(windmill(), AHEAD)
    place.landmark(barn(), RIGHT, turn=15)
    place.landmark(buildings.house(180, 125, 170, sw.PLASTER, sw.THATCH), BEHIND, turn=20)
    place.landmark(well(), LEFT)

    surfaces.turf(ground, "58a03c 74b440 94c848 b0d458")
    wheat, soil = np.zeros_like(ground.x), np.zeros_like(ground.x)
    for plot in (
        (205, 900, 620, 900),
        (300, 830, 560, 720),
        (30, 900, 620, 860),
        (115, 1700, 1300, 800),
        (215, 1950, 1500, 800),
        (330, 1850, 1300, 900),
    ):
        region, furrows = field(ground, *plot)
        cover = inside(region)
        ground.shade(inside(region - 8, 10) * 0.2)
        ground.fill(
            gradient("c89428 e8b838 f8d860", furrows * 0.3 + 0.55 + ground.ragged * 0.012), cover
        )
        ground.relief += cover * (6 + furrows * 2)
        wheat = np.maximum(wheat, cover)
    for plot in ((122, 680, 420, 460), (255, 600, 280, 300)):
        region, furrows = field(ground, *plot)
        cover = inside(region)
        ground.fill(gradient("6c4428 8c5c34 a87448", furrows * 0.4 + 0.5), cover)
        ground.relief += cover * furrows * 3
        soil = np.maximum(soil, cover * (furrows > 0.8))
        ground.bare = np.maximum(ground.bare, cover)
    yard = surfaces.union(place.clearing(270), place.trails(4, 44))
    surfaces.earth(ground, yard, "b08450 d0a870 e4c48c ecd4a0")
    wheat, soil = wheat * (yard > 14), soil * (yard > 20)
    ground.stamp(motifs.BLADES, 40000, 18, where=wheat)
    ground.bare = np.maximum(ground.bare, wheat)
    # Moonlight alone would turn the wheat grey.
    ground.glow = wheat * 0.3
    surfaces.blades(ground)
    surfaces.flowers(ground, "ff4838 ffffff")
    ground.stamp(motifs.ROSETTE, 30000, 14, "68c048 88d058", soil)
    ground.stamp(
        motifs.STRAW,
        12000,
        15,
        "f8dc68 e0b440",
        inside(yard) * smoothstep(0, 1.5, ground.noise(70)),
    )

    dressing.lights(place, things.lamp_post)
    place.scatter(things.scarecrow, 3, (860, 1200), where=wheat, facing=True)
    place.scatter(plants.haystack, 9, (900, 1700), where=np.maximum(wheat, ground.fertile))
    place.scatter(partial(things.fence, swatch=sw.WHITE), 14, (760, 1100), facing=True)
    place.scatter(sheep, 8, (700, 1300))
    place.scatter(plants.sunflower, 22, (880, 1250), facing=True)
    place.scatter(plants.tree, 8, (1100, 1900))
    dressing.forest(place, sw.LEAF)
    place.scatter(partial(plants.thicket, swatch=sw.LEAF), 26, (1100, 2300), (0.6, 1.1))
    place.scatter(plants.pumpkin, 7, (400, 950), (0.75, 1), soil)
    place.scatter(
        partial(plants.tuft, swatch=_WHEAT, height=30), 260, (400, 1300), (0.9, 1.15), wheat
    )
    dressing.meadow(place, "ff4838", tufts=50)
