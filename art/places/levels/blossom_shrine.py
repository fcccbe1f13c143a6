"""Level 15: a raked garden under cherry trees, with a pagoda and a red gate."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.shapes import box, cylinder, lathe, loft, tube
from art.places.swatches import Swatch

SETTINGS = Settings(sky=3, day_sound="jungle/1", night_sound="twinlight/3", butterflies=True)
_BLOSSOM = Swatch("d0588c f890b8 ffd4e4")
_PALE_BLOSSOM = Swatch("d888b0 fcc4dc fff4f8")
_JADE = Swatch("1c7068 40a890", courses=5, joint=0.78)
_LACQUER = Swatch("c42c20 f0542c")
_CLIPPED = Swatch("1c6848 389858 78c468")


def swept_roof(half, height):
    """Square, with its corners turned up."""
    angle = np.arange(8) * np.pi / 4
    corner = np.arange(8) % 2
    out = np.stack([np.sin(angle), 0 * angle, np.cos(angle)], -1) * (1 + 0.48 * corner[:, None])
    up = np.array([0, 1, 0])
    eaves = out * half + up * corner[:, None] * 22
    rings = [eaves, out * half * 0.62 + up * height * 0.36, out * half * 0.25 + up * height]
    return loft(rings, _JADE, [0, 0.5, 1]) + loft(
        [out * half * 0.4, eaves - up * 9, eaves], sw.GOLD, [0, 0.3, 1]
    )


def pagoda():
    shape = box(270, 36, 270, sw.MASONRY, 6).at(y=-10) + box(90, 22, 50, sw.STONE, 4).at(0, -8, 150)
    for storey, half in enumerate((88, 70, 52)):
        post = box(15, 84, 15, _LACQUER).at(half, 0, half)
        post += box(half * 2, 10, 8, _LACQUER).at(0, 8, half)
        opening = buildings.window(34, _LACQUER).at(0, 44, half)
        floor = box(half * 2, 100, half * 2, sw.PLASTER) + (post + opening).around(4)
        floor += (
            swept_roof(half + 56, 52).at(y=78)
            + things.lantern().at(half + 50, 88, half + 50).paired()
        )
        shape += floor.at(y=26 + storey * 108)
    finial = lathe([(20, 0), (7, 16), (14, 30), (5, 42), (10, 54), (0, 84)], sw.GOLD, 6).at(y=364)
    return shape + finial


def red_gate():
    post = cylinder(17, 235, _LACQUER).at(105) + cylinder(23, 36, sw.IRON).at(105, -6)
    lintel = [(x, 240 + (x / 175) ** 2 * 22, 0) for x in np.linspace(-175, 175, 7)]
    beams = tube(lintel, 17, _LACQUER, 4, True) + tube(
        np.add(lintel, (0, 18, 0)), 17, sw.IRON, 4, True
    )
    beams += box(290, 20, 18, _LACQUER).at(y=178) + box(32, 46, 24, sw.GOLD).at(y=190)
    return (post + things.lantern().at(62, 178)).paired() + beams


def build(place):
    ground = place.ground
    place.hills(90)
    shrine = place.landmark(pagoda(), AHEAD, turn=8)
    for bearing in (195, BEHIND, LEFT):
        place.landmark(red_gate(), bearing, turn=10)

    surfaces.turf(ground, "44a064 5cb460 7cc464 9cd470")
    garden = ground.radius - 380
    ground.fill(ground.mottle("ccc4b8 d8d0c0 e0d8c8"), inside(garden))
    ground.relief += np.sin(ground.radius / 3.6) * inside(garden) * 0.8
    ground.bare = inside(garden)
    walks = np.maximum(
        surfaces.union(place.trails(3, 42), ground.line([[(0, 0), shrine]], 52)), -garden
    )
    surfaces.paving(ground, walks, "a8acb4 c8c8c8 b8b8c0", "58945c", 62)
    surfaces.plaza(ground, 400, "8c90a0 acb0b8", "5c6070", 40, start=9)
    surfaces.plaza(ground, 135, "c4b8b4 d8ccc4", "847878", 45)
    surfaces.inlay(
        ground,
        ground.radius - 58 - 50 * np.abs(np.sin(np.arctan2(ground.z, ground.x) * 2.5)) ** 0.6,
        "f08cac",
        0.7,
    )
    pond = (
        surfaces.union(
            ground.disc(polar(212, 720), 170),
            ground.disc(polar(190, 800), 130),
            ground.disc(polar(10, 760), 150),
        )
        + ground.noise(130) * 18
    )
    surfaces.water(ground, pond, "88e0d4 40b4cc 2884bc", "9098a0 b8bcbc", 20)
    ground.stamp(motifs.FALLEN_LEAF, 700, 15, "ff7828 ffffff ff5030", pond < -45)
    ground.stamp(motifs.LILY_PAD, 900, 14, "58b058", pond < -20)
    surfaces.blades(ground, 22000, 14)
    petals = smoothstep(0, 1.5, ground.noise(140)) * smoothstep(330, 600, ground.radius)
    ground.fill(
        "f8a8c8", smoothstep(0.55, 0.7, petals + ground.ragged * 0.012) * ground.fertile * 0.9
    )
    ground.stamp(
        motifs.FALLEN_LEAF,
        36000,
        8,
        "ffc0d8 ff9cc0 fff0f4",
        petals * (1 - ground.liquid * 0.9) + 0.03,
    )
    surfaces.dapple(ground, 0.45, 520)

    dressing.lights(place, things.stone_lantern)
    for crown in (_BLOSSOM, _PALE_BLOSSOM):
        place.scatter(
            partial(plants.tree, swatch=crown, bark=sw.DARK_WOOD), 8, (1030, 1700), (0.9, 1.25)
        )
    dressing.forest(place, _BLOSSOM, _CLIPPED, _PALE_BLOSSOM)
    place.scatter(plants.bamboo, 12, (980, 1800))
    place.scatter(partial(things.fence, swatch=_LACQUER), 7, (820, 1050), facing=True)
    place.scatter(partial(plants.thicket, swatch=_CLIPPED), 40, (600, 2200), (0.35, 1.1))
    place.scatter(rocks.boulders, 12, (520, 1200), (0.4, 0.9))
    place.scatter(plants.lotus, 8, (500, 1000), where=pond < -35)
    dressing.meadow(place, "b088f8", Swatch("28805c 58b064 b0e088"), tufts=60)
