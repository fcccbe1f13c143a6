"""Level 3: a mossy glade under giant toadstools, one of which is somebody's house."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import gradient
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings, polar
from art.places.routes import profile
from art.places.props import buildings, dressing, plants
from art.places.props.dressing import VERGE
from art.places.shapes import cylinder, dome, join, lathe
from art.places.swatches import Swatch

SETTINGS = Settings(
    sky=1,
    day_sound="jungle/3",
    night_sound="twinlight/3",
    camera_distance=405,
    fog_distance=255,
    camera_height_fix=0,
    height_fix=8,
    butterflies=True,
)
_RED_CAP = Swatch("f8e0c0 c81e30 f04438 ff6c4c")
_VIOLET_CAP = Swatch("e8d8f8 6c34b8 9c58e0 c88cf8")
_AMBER_CAP = Swatch("f8e8c8 e07818 ffa828 ffd050")
_GLOW_CAP = Swatch("28c8d8 9cfff0", glow=125)
_MOSS = Swatch("0f5048 1f8460 58bc74")
_FROND = Swatch("147060 38b078 90e094", courses=9, joint=0.84)


def toadstool_house(rng):
    stem = lathe([(112, -10), (118, 50), (92, 150), (80, 235)], plants.STALK, 12)
    profile = [(0, 232), (205, 205), (212, 228), (172, 305), (96, 362), (0, 380)]
    cap = lathe(profile, _RED_CAP, 16, tones=[0, 0.08, 0.33, 0.6, 0.85, 1])
    spot = dome(27, 8, sw.WHITE, 8, 2).toned(0.7, 1)
    cap += spot.pitched(62).at(0, 266, 189).around(7)
    cap += spot.pitched(36).at(0, 332, 131).around(5, 30)
    windows = join(buildings.window(36).pitched(-10).at(0, 140, 94).turned(t) for t in (-42, 42))
    porch = buildings.door(60, 96).at(z=113) + cylinder(56, 12, sw.STONE).at(0, -3, 130)
    young = plants.mushroom(rng, _AMBER_CAP, 6, 9).scaled(4.6).at(165, 0, 55)
    young += plants.mushroom(rng, _VIOLET_CAP, 6, 9).scaled(3.4).at(-155, 0, 75)
    return stem + cap + windows + porch + young + buildings.chimney(80).at(95, 330, -20)


def hollow_log(rng):
    bore = lathe(
        [(62, -130), (78, -130), (82, 0), (76, 130), (60, 130), (0, 40)],
        sw.BARK,
        10,
        tones=[1, 0.6, 0.5, 0.6, 1, 0],
    )
    growth = join(plants.mushroom(rng, _GLOW_CAP).scaled(2).at(0, 135, z) for z in (-60, 20, 75))
    return bore.pitched(90).at(y=62) + growth + plants.puff(rng, 70, _MOSS).at(-85, 20, 0)


def giant(cap):
    return partial(plants.mushroom, cap=cap, spots=7, sides=10)


def felled_giant(ground):
    """The sawn stump of a huge tree, level with the moss."""
    radius = ground.radius + ground.noise(110) * ground.radius * 0.035
    bark = radius - 228 + ground.ragged * 0.3
    surfaces.earth(ground, bark, "6c4430 845838")
    rings = np.sin(radius / 4.6 + np.sin(radius / 17) * 1.5) * 0.2 + 0.75 - radius / 700
    ground.fill(gradient("b88450 dcb478 f4dca4", rings), inside(radius - 204))
    ground.relief += inside(radius - 204, 5) * 4


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(110)
    house = place.landmark(toadstool_house(rng), AHEAD, turn=15)
    place.landmark(hollow_log(rng), RIGHT, turn=25)
    place.landmark(giant(_VIOLET_CAP)(rng).scaled(15), LEFT)
    place.landmark(giant(_RED_CAP)(rng).scaled(14), BEHIND)

    surfaces.turf(ground, "248070 2c946c 44a86c 64bc70 8cd078")
    ground.fill("b0dc78", inside(place.clearing(300), 130) * 0.75)
    surfaces.earth(ground, place.trails(4, 40), "8c6c60 b0907c c8ac90 d4bca0", "a8a0b4 c8c0cc")
    felled_giant(ground)
    steps = ground.line([[house * 0.25, house]], 40)
    surfaces.paving(ground, steps, "9ca4b4 bcc0c8", "3c7c58", 56, 0.25)
    for bearing in (205, 20):
        pool = ground.disc(polar(bearing, 930), 130) + ground.noise(110) * 24
        surfaces.water(ground, pool, "80e0d0 38a4c8 2c6cb4", "4c7c5c 78a070", 20, 90)
    surfaces.blades(ground, 22000)
    surfaces.dapple(ground, 0.6, 360)
    surfaces.weeds(ground, "48b078 64c480 38a078")
    surfaces.flowers(ground, "d8a8ff ffffff")
    ground.stamp(motifs.FALLEN_LEAF, 700, 10, "e8a838 d8743c", 1 - ground.liquid)

    # A fairy ring, each of its mushrooms in the nearest gap between the thieves' ways: the
    # nudges of bearing and distance that it may take, the smallest first.
    nudges = np.stack(np.meshgrid(np.arange(-12, 12.5, 1.5), np.arange(-40, 41, 10)), -1)
    nudges = nudges.reshape(-1, 2)[np.argsort(np.abs(nudges.reshape(-1, 2) / (1, 4)).sum(1))]
    for bearing in np.arange(0, 360, 24):
        cap = _GLOW_CAP if bearing % 72 == 0 else _RED_CAP
        bearing, distance = bearing + rng.uniform(-4, 4), rng.uniform(285, 315)
        mushroom = plants.mushroom(rng, cap).scaled(rng.uniform(0.7, 1))
        spots = polar(bearing + nudges[:, 0], distance + nudges[:, 1])
        free = place.routes.intrusion(profile(mushroom), spots) <= 0
        if free.any():
            place.put(mushroom, spots[free.argmax()], 14)
    for cap in (_RED_CAP, _VIOLET_CAP, _AMBER_CAP):
        place.scatter(giant(cap), 7, (950, 2100), (6, 11))
        place.scatter(giant(cap), 4, (720, 1150), (2, 4))
        place.scatter(partial(plants.mushrooms, cap=cap), 9, VERGE, (0.9, 1.7))
    place.scatter(partial(plants.mushrooms, cap=_GLOW_CAP), 18, (480, 1300), (1, 2.2))
    dressing.forest(place, _MOSS)
    place.scatter(partial(plants.thicket, swatch=_MOSS), 40, (1050, 2200), (0.6, 1.3))
    place.scatter(partial(plants.fern, swatch=_FROND), 22, (480, 1300), (0.7, 1.6))
    place.scatter(plants.stump, 5, (650, 1200), (0.8, 1.4))
    dressing.meadow(place, "c890ff", Swatch("1c7860 48b070 a8e890"), sw.MOSSY_STONE, 80)
