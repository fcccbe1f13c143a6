"""Level 16: a graveyard in a dead wood, under a crooked tower."""

from dataclasses import replace
from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.props.dressing import VERGE
from art.places.shapes import ball, box, cylinder, disc, join, lathe, plate, slab, tube
from art.places.swatches import Swatch

SETTINGS = Settings(sky=3, day_sound="twinlight/5", night_sound="twinlight/5", night_only=True)
_GHOST_LIGHT = Swatch("48e860 d8ffa0", glow=190)
_CARVING = Swatch("ffb020 fff090", glow=150)
_SLATES = Swatch("583c90 9068c8", courses=7)
_DEAD_WOOD = Swatch("584060 8c7090 a890a4")
_WITHERED = Swatch("484878 787ca0 b0b8c0")


def crooked_tower(rng):
    def lean(points):
        return points + np.outer(
            np.sin(points[:, 1] / 120) * 20 + (points[:, 1] / 90) ** 2, (1, 0, 0)
        )

    shaft = lathe([(92, -10), (74, 70), (64, 150), (62, 220), (84, 250), (84, 300)], sw.MASONRY, 10)
    windows = join(
        buildings.window(30, glass=_GHOST_LIGHT).at(0, y, z).turned(t)
        for y, z, t in ((165, 62, 10), (272, 80, -32), (272, 80, 32))
    )
    tower = shaft + windows + buildings.door(leaf=_GHOST_LIGHT).pitched(-10).at(z=86)
    tower += buildings.spire(122, 175, _SLATES).at(y=296) + buildings.bricks(
        rng, 68, 230, sw.STONE, 7
    )
    annex = buildings.house(130, 100, 130, sw.DARK_PLANKS, _SLATES).rolled(5).at(-140, 0, 10)
    return tower.bent(lean) + annex + jack_o_lantern(rng).scaled(1.8).at(125, 0, 85)


def jack_o_lantern(rng):
    eye = plate([(12, 15), (7.5, 22), (3, 15)], replace(_CARVING, glow=1)).at(z=19.6)
    grin = plate([(0, 5), (8, 6.5), (12, 12), (0, 10), (-12, 12), (-8, 6.5)], _CARVING).at(z=20.4)
    return plants.pumpkin(rng) + eye.paired() + grin


def crypt():
    columns = cylinder(13, 130, sw.STONE).at(72, 10, 92).paired()
    pediment = slab([(-112, 0), (112, 0), (0, 72)], 220, sw.STONE).at(y=138)
    body = box(220, 24, 230, sw.STONE, 6).at(y=-8) + box(170, 130, 150, sw.MASONRY).at(0, 10, -15)
    return (
        body
        + columns
        + pediment
        + buildings.door(62, 100, sw.IRON, _GHOST_LIGHT).at(0, 14, 62)
        + rocks.skull().at(0, 150, 104)
    )


def cauldron():
    pot = lathe([(30, 22), (66, 50), (68, 90), (54, 112), (62, 122), (52, 120)], sw.IRON, 10)
    bubbles = join(
        ball(r, _GHOST_LIGHT, 6, 3).at(x, y)
        for r, x, y in ((14, 14, 124), (9, -16, 160), (6, 8, 196))
    )
    return pot + disc(55, _GHOST_LIGHT).at(y=114) + bubbles + things.flame().at(z=42).around(5)


def ghost(_rng):
    sheet = Swatch("78a8e0 e8f8ff", glow=110)
    body = lathe(
        [(34, 0), (27, 34), (25, 62), (15, 80), (0, 85)], sheet, 10, wobble=np.tile([1, 0.93], 5)
    )
    face = ball(5.5, sw.SHADOW, 5, 3).at(9, 60, 22).paired()
    face += ball(6, sw.SHADOW, 5, 3).at(0, 44, 23)
    return (
        (body + face + tube([(22, 44, 4), (48, 54, 14)], (10, 2), sheet, 4).paired())
        .pitched(10)
        .at(y=70)
    )


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(80)
    place.landmark(crooked_tower(rng), AHEAD, turn=15)
    place.landmark(crypt(), RIGHT, turn=20)
    place.landmark(cauldron(), BEHIND)
    place.landmark(plants.dead_tree(rng, _DEAD_WOOD).scaled(1.7), LEFT)

    surfaces.turf(ground, "607090 649098 70b098 94c890")
    ways = surfaces.union(place.clearing(300), place.trails(4, 42))
    surfaces.earth(ground, ways, "8c7490 a890a0 b8a4ac", "a8a0b8")
    surfaces.paving(ground, ways + 14, "b4b0c4 ccc4d0 bcb4c8", "786888", 56, 0.2)
    circle = np.minimum(
        np.abs(ground.radius - 205) - 3, np.abs(surfaces.star(ground, 7, 120, 200)) - 2
    )
    ground.fill("90ff98", inside(circle, 2) * 0.75 + inside(circle, 16) * 0.2)
    for bearing in (208, 310, 80):
        bog = ground.disc(polar(bearing, 700), 120) + ground.noise(100) * 28
        surfaces.water(ground, bog, "b0f870 50cc58 288c58", "485058 687068", 20, 90)
    ground.glow = np.maximum(ground.liquid * 0.9, inside(circle, 10) * 0.7)
    surfaces.blades(ground)
    ground.stamp(motifs.MAPLE_LEAF, 800, 10, "b86838 8c4860", 1 - ground.liquid)
    mist = smoothstep(0.2, 1.8, ground.noise(170)) * smoothstep(380, 800, ground.radius)
    ground.fill("d0d8f8", mist * 0.3)

    place.scatter(partial(things.lamp_post, swatch=_GHOST_LIGHT), 8, (880, 1200), facing=True)
    place.scatter(ghost, 6, (950, 1500), (1, 1.3), facing=True)
    place.scatter(jack_o_lantern, 18, (400, 1150), (0.9, 1.7), facing=True)
    place.scatter(things.gravestone, 34, (560, 1400), (0.55, 1.15), facing=True)
    place.scatter(partial(things.fence, swatch=_DEAD_WOOD), 10, (800, 1150), facing=True)
    place.scatter(partial(plants.dead_tree, bark=_DEAD_WOOD), 38, (1000, 2600), (0.9, 1.6))
    place.border(partial(plants.thicket, swatch=_WITHERED), 50, (1.2, 1.9))
    place.scatter(partial(plants.thicket, swatch=_WITHERED), 26, (950, 2200), (0.5, 1.2))
    place.scatter(partial(plants.mushrooms, cap=Swatch("a048e8 f0b8ff", glow=60)), 12, VERGE)
    dressing.meadow(place, "", _WITHERED, tufts=90)
