"""Level 14: the middle of a frozen lake, with igloos and spires of ice on its shore."""

from functools import partial

import numpy as np

from art.places import surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import gradient, smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings, polar
from art.places.props import buildings, dressing, rocks, things, winter
from art.places.props.dressing import RING
from art.places.shapes import ball, box, dome, lathe, plate
from art.places.swatches import Swatch

SETTINGS = Settings(sky=3, day_sound="twinlight/5", night_sound="twinlight/5", snow=True)
_ICE = Swatch("3c94dc 7cd4f8 e0fcff")
_LIT_ICE = Swatch("38a0f0 88e4ff f0ffff", glow=170)
_GLACIER = Swatch("3c88d4 60b0ec 98d8f8 e8f8ff")
_SNOW_BLOCKS = Swatch("d0e4f8 ffffff", courses=6, joint=0.8)


def igloo(_rng):
    shell = dome(125, 128, _SNOW_BLOCKS, 12, 5)
    porch = things.round_topped(104, 92, 90, _SNOW_BLOCKS).at(z=112)
    porch += plate(things.round_top_outline(64, 68), sw.LAMP).at(z=158)
    return (shell + porch + things.flag(height=70).at(y=122)).at(y=-4)


def ice_palace(rng):
    def spire(radius, height):
        body = lathe(
            [
                (radius * 1.2, -10),
                (radius, height * 0.6),
                (radius * 1.35, height * 0.64),
                (0, height),
            ],
            _ICE,
            6,
            True,
        )
        return body + buildings.window(24, sw.SNOW).at(0, height * 0.44, radius * 0.9)

    wings = spire(46, 300).at(105, 0, 20) + spire(34, 210).at(180, 0, 50)
    wings += rocks.crystals(rng, _LIT_ICE).at(110, 0, 115)
    gate = buildings.door(66, 112, sw.SNOW, _LIT_ICE).at(z=76)
    return spire(72, 430) + wings.paired() + gate + box(300, 110, 70, _SNOW_BLOCKS, 8).at(0, -6, 10)


def penguin(_rng):
    coat = Swatch("1c2438 384460")
    beak = lathe([(4, 0), (0, 11)], sw.GOLD, 4).pitched(90).at(0, 42, 10)
    side = ball(11, coat, 4, 3).scaled(0.3, 1.2, 0.6).rolled(25).at(17, 22) + ball(
        2.4, sw.WHITE, 4, 2
    ).at(5, 46, 9)
    side += dome(6, 4, sw.GOLD, 4, 1).at(7, 0, 11)
    body = lathe([(10, 0), (17, 13), (12, 35), (11, 46), (0, 54)], coat, 7)
    return (
        body + ball(13, sw.WHITE, 6, 4).scaled(0.95, 1.3, 0.8).at(0, 19, 7.5) + beak + side.paired()
    )


def snowflake(ground):
    """Frost at the centre, with a six-armed flake in it."""
    ground.fill("d8f4ff", inside(ground.radius - 250 + ground.ragged, 60) * 0.75)
    lines = []
    for bearing in range(0, 360, 60):
        lines.append([(0, 0), polar(bearing, 205)])
        for out, length in ((70, 46), (118, 58), (164, 34)):
            fork = polar(bearing, out)
            lines += [[fork, fork + polar(bearing + side, length)] for side in (-52, 52)]
    surfaces.inlay(ground, ground.fine_line(lines, 6.5), "68b8f0", 0.7)


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(90)
    place.landmark(ice_palace(rng), AHEAD, turn=15)
    homes = [place.landmark(igloo(rng), bearing, turn=20) for bearing in (RIGHT, BEHIND, LEFT)]

    winter.snowfield(ground)
    lake = place.clearing(860) + ground.noise(300) * 50
    surfaces.ice(ground, lake, "b8e8fc 80ccf4 60b4ec 54a4e4", "e8f4ff f8fcff")
    blown = smoothstep(0.7, 1.7, ground.noise(140) + ground.ragged * 0.03)
    ground.fill("f0f8ff", blown * smoothstep(280, 520, ground.radius) * 0.85)
    snowflake(ground)
    # Skaters have been here.
    loops = [
        place.course(*((b + 60 * i, r + 60 * np.sin(i * 2.2 + b)) for i in range(6)))
        for b, r in ((0, 250), (140, 330), (260, 430))
    ]
    ground.fill("f4ffff", inside(ground.fine_line(loops, 1.4), 1.4) * 0.6)
    for bearing in (20, 170, 275):
        hole = ground.disc(polar(bearing, 560), 44) + ground.ragged * 0.3
        surfaces.inlay(ground, hole - 13, "f4faff", 1)
        surfaces.inlay(ground, hole, gradient("48b0e8 1c64b4", -hole / 30), 1)
    winter.footprints(place, 3)

    anywhere = 1 - ground.liquid
    dressing.lights(place)
    place.scatter(partial(rocks.crystals, swatch=_LIT_ICE), 9, (620, 1300), (0.45, 1.3), anywhere)
    place.scatter(partial(rocks.crystals, swatch=_ICE), 24, (900, 2100), (1, 2.8), anywhere)
    place.border(
        partial(rocks.butte, swatch=_GLACIER, radius=190, height=170, sides=6), 36, (0.7, 1.4)
    )
    for home in homes:
        place.scatter(things.supplies, 1, (190, 280), near=home)
    place.scatter(penguin, 16, (520, 1150), (0.8, 1.25), anywhere, facing=True)
    place.scatter(winter.fir, 18, (1200, 2300), (0.7, 1.1))
    place.scatter(
        lambda rng: box(36, 30, 32, _ICE, 6).rolled(rng.uniform(0, 20)).at(y=-5),
        22,
        (420, 1100),
        (0.6, 1.5),
        anywhere,
    )
    place.scatter(winter.boulders, 12, RING, (0.5, 1.2))
