"""Level 12: the cobbled ward of an old castle in the autumn woods."""

from functools import partial

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings
from art.places.props import buildings, dressing, plants, things
from art.places.props.dressing import VERGE
from art.places.shapes import box, join, lathe, plate
from art.places.swatches import Swatch

SETTINGS = Settings(sky=3, day_sound="jungle/4", night_sound="twinlight/4", butterflies=True)
_CROWNS = [
    Swatch("a83818 f07820 ffb840"),
    Swatch("801c28 d03830 f87048"),
    Swatch("b87418 f0b828 ffe468"),
]
_WALL = Swatch("8c8898 c8c0bc", courses=11, joint=0.78)
_LEAVES = "f09030 e46030 f8c040 ec7c28"


def tower(rng, radius, height, roofed=True):
    shape = lathe([(radius * 1.15, -10), (radius, 50), (radius, height)], _WALL, 10)
    shape += buildings.bricks(rng, radius * 0.97, height, sw.STONE, 6)
    shape += buildings.window(26, sw.STONE).at(0, height * 0.66, radius - 5)
    if not roofed:
        return shape + buildings.battlements(radius * 1.2, _WALL).at(y=height)
    top = buildings.spire(radius * 1.4, radius * 2.1, sw.BLUE_TILES)
    top += things.flag(height=60).at(y=radius * 1.9)
    return shape + top.at(y=height - 4)


def gatehouse(rng):
    merlons = join(box(28, 28, 20, sw.STONE, 4).at(x, 175, 42) for x in (-66, -22, 22, 66))
    wall = box(240, 186, 100, _WALL).at(y=-10) + merlons
    gate = buildings.door(92, 128, sw.STONE, sw.DARK_PLANKS).at(z=52)
    banner = plate(
        [(18, 70), (-18, 70), (-18, 0), (0, -20), (18, 0)], Swatch("ffc838 c82830 c82830")
    )
    flanks = (
        tower(rng, 58, 215).at(150, 0, 20)
        + banner.at(76, 90, 53)
        + things.flame(0.9).at(76, 40, 62)
    )
    return wall + gate + flanks.paired() + tower(rng, 74, 335, roofed=False).at(z=-90)


def ruin(rng):
    rubble = buildings.ruined_wall(rng, sw.STONE).scaled(1.3).at(125, 0, 10)
    return (
        tower(rng, 70, 250, roofed=False).rolled(4)
        + rubble
        + plants.bush(rng, _CROWNS[1]).at(-60, 0, 60)
    )


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(100)
    gate = place.landmark(gatehouse(rng), AHEAD, turn=15)
    place.landmark(ruin(rng), RIGHT, turn=20)
    place.landmark(tower(rng, 72, 240), BEHIND, turn=20)
    place.landmark(ruin(rng), LEFT, turn=20)

    surfaces.turf(ground, "84983c a4ac44 c0b84c d4c054 e0b84c")
    roads = surfaces.union(
        place.trails(3, 56), ground.line([[(0, 0), gate]], 64), place.clearing(330)
    )
    surfaces.earth(ground, roads - 20, "8c6840 a88454 b89868")
    surfaces.paving(ground, roads, "a09ca8 c0b8b4 b4a8a4 ccc4bc", "887868", 48, 0.04)
    surfaces.plaza(ground, 200, "b8b0b4 d4ccc4 c4b8b0", "70645c", 50)
    surfaces.inlay(ground, surfaces.star(ground, 4, 38, 146), "5c80b8", 0.6)
    surfaces.blades(ground, 26000)
    drifts = smoothstep(-0.1, 1.3, ground.noise(150)) * smoothstep(250, 560, ground.radius)
    ground.fill("dc8430", drifts * 0.8)
    ground.stamp(motifs.MAPLE_LEAF, 17000, 13, _LEAVES, drifts + 0.02)
    surfaces.dapple(ground, 0.4, 520)

    dressing.lights(place, things.lamp_post)
    place.scatter(
        partial(buildings.ruined_wall, swatch=sw.STONE), 10, (760, 1300), (0.7, 1.1), facing=True
    )
    for crown in _CROWNS:
        place.scatter(
            partial(plants.tree, swatch=crown, bark=sw.DARK_WOOD), 5, (1030, 1750), (0.9, 1.25)
        )
        place.scatter(partial(plants.thicket, swatch=crown), 12, (720, 2100), (0.4, 1.1))
    dressing.forest(place, *_CROWNS)
    place.scatter(plants.fir, 10, (1500, 2600), (1, 1.3))
    place.scatter(plants.pumpkin, 12, (420, 1000), (0.8, 1.4))
    place.scatter(partial(plants.mushrooms, cap=Swatch("8c4820 d08848")), 10, VERGE)
    place.scatter(plants.stump, 4, VERGE, (0.7, 1))
    dressing.meadow(place, "", Swatch("7c7828 b8a838 e8d060"), tufts=90)
