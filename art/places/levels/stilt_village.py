"""Level 9: a village of huts on stilts among the lily ponds of the marsh."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings, polar
from art.places.props import buildings, dressing, plants, things
from art.places.props.dressing import BEYOND
from art.places.shapes import box, curve, disc, join, lathe, plate, skirt, slab, tube
from art.places.swatches import Swatch

SETTINGS = Settings(sky=1, day_sound="jungle/2", night_sound="twinlight/2", butterflies=True)
_MARSH = Swatch("2c6038 5c9038 a4c050")
_PAINTS = [Swatch("c03028 f05c3c"), Swatch("188c94 40c4bc"), Swatch("d89418 ffd048")]


def totem(rng):
    def face(paint):
        eye = plate([(22, 34), (22, 48), (5, 45), (5, 34)], sw.WINDOW).at(z=30)
        mouth = plate([(17, 8), (20, 20), (-20, 20), (-17, 8)], sw.WHITE).at(z=30)
        nose = box(10, 18, 12, sw.DARK_WOOD, 3).at(0, 22, 32)
        return box(60, 60, 58, paint, 6) + eye.paired() + mouth + nose

    faces = join(
        face(_PAINTS[i]).at(y=index * 60 - 4) for index, i in enumerate(rng.permutation(3))
    )
    wing = slab(
        [(28, 130), (92, 160), (100, 184), (28, 170)], 10, Swatch("fff0d0 c03028", stripes=3)
    )
    return faces + wing.paired() + skirt(44, 44, sw.THATCH, 10).at(y=174)


def chiefs_house():
    side = buildings.stilt_hut(80).scaled(0.72).turned(-22).at(175, 0, 10)
    tusk = tube(curve([(52, 110, 118), (70, 180, 135), (26, 250, 140)], 5), (11, 9, 0), sw.BONE, 5)
    flags = things.bunting((0, 340, 0), (175, 255, 10), 5)
    return buildings.stilt_hut(125).scaled(1.12) + (side + tusk + flags).paired()


def drum(_rng):
    skin = disc(18.5, sw.PLASTER).at(y=30)
    return lathe([(13, 0), (20, 16), (18, 30)], _PAINTS[0]).striped(8) + skin


def build(place):
    ground = place.ground
    place.hills(70, 1600)
    homes = [place.landmark(chiefs_house(), AHEAD, turn=15)]
    homes += [place.landmark(buildings.stilt_hut(), b, turn=20) for b in (RIGHT, BEHIND, LEFT, 205)]

    surfaces.turf(ground, "488c48 64a440 84b844 a0c450 b8d060")
    paths = surfaces.union(place.trails(4, 40), place.clearing(300))
    surfaces.earth(ground, paths, "947448 b4945c ccac70 d8bc84")
    ponds = ground.noise(300) * 130 + 45 + smoothstep(720, 380, ground.radius) * 200
    ponds = surfaces.union(
        ponds,
        *(ground.disc(home, 300) for home in homes),
        ground.disc(polar(40, 560), 130),
        ground.disc(polar(225, 640), 170)
    )
    ponds = np.maximum(ponds + ground.noise(110) * 16, 70 - paths)
    surfaces.water(ground, ponds, "8cd8a0 40b0a0 248c94 1c7488", "6c6c38 8c8848", 22)
    ground.stamp(
        motifs.LILY_PAD, 5200, 16, "58b048 80c850 48a058", (ponds < -22) * (ground.noise(90) > 0.2)
    )
    surfaces.plank_floor(ground, 235, "b07c44 d8a868 e8c080", "8c5830")
    zigzag = np.abs(surfaces.star(ground, 14, 150, 192)) - 4.5
    ground.fill("c83c2c", inside(zigzag, 1.5) * 0.75)
    surfaces.blades(ground)
    surfaces.weeds(ground, "68a044 80b44c")
    surfaces.flowers(ground, "ffe860", 0.05)

    dressing.lights(place)
    place.scatter(totem, 6, (930, 1250), facing=True)
    place.scatter(lambda _: buildings.hut(), 5, BEYOND, facing=True)
    place.scatter(things.boat, 4, (700, 1400), where=ground.open_water)
    place.scatter(plants.reeds, 56, (420, 1500), (0.55, 1.4), ground.shore)
    place.scatter(plants.lotus, 26, (400, 1200), (0.9, 1.3), ponds < -35)
    place.scatter(drum, 4, (330, 600), where=1 - ground.liquid)
    place.scatter(plants.palm, 8, (1100, 1900))
    dressing.forest(place, _MARSH)
    place.scatter(partial(plants.thicket, swatch=_MARSH), 24, (1050, 2200), (0.6, 1.2))
    dressing.meadow(place, "", _MARSH, sw.MOSSY_STONE, 90)
