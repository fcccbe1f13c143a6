"""Level 17: the thieves' stronghold on the lava fields under the volcano."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import gradient, smoothstep
from art.places.place import AHEAD, BEHIND, Settings, polar
from art.places.props import buildings, plants, rocks, things
from art.places.props.dressing import FIELD, RING
from art.places.shapes import ball, curve, dome, join, lathe, tube
from art.places.swatches import Swatch

# The most crowded level, so its scenery is the lightest.
SETTINGS = Settings(sky=4, day_sound="twinlight/5", night_sound="twinlight/5", ground_cells=28)
_BASALT = Swatch("382c38 5c4850 887070")
_COLUMN = Swatch("b8482c 483848 64506c 9c8494", courses=6, joint=0.6)
_CONE = Swatch("4c3c50 68505c 8c5450 d05c30", courses=9, joint=0.7)
_LAVA = Swatch("e8380c ff8c18 ffd848", glow=240)
_SMOKE = Swatch("584c58 a89ca0")
_EMBER = Swatch("d82810 ff8828 ffd070", glow=100)
# Where the troughs in the land run from the crater, as (bearing, distance).
_TROUGH = ((215, 680), (262, 640), (305, 800), (320, 2900))


def _fluted(rng, profile, ridges):
    """A mountain of layered rock whose sides run down in ridges and gullies."""
    gullies = np.tile((1.04, 0.82), ridges) * rng.uniform(0.92, 1.06, (len(profile), ridges * 2))
    rise = np.array(profile)[:, 1:] / np.max(profile, 0)[1]
    strata = rise * 0.9 + rng.normal(0.05, 0.035, gullies.shape)
    return lathe(profile, _CONE, ridges * 2, True, strata, gullies).softened()


def vent(rng):
    """A small, crooked cone that brims with lava."""
    height, lean = rng.uniform(170, 260), rng.uniform(20, 60)
    cone = _fluted(rng, [(250, -45), (125, height * 0.42), (58, height)], 5)
    lava = lathe([(0, -0.45 * height), (66, -4), (0, 16)], _LAVA, 5).at(y=height)
    return (cone + lava).bent(lambda p: p + np.outer((p[:, 1] / height) ** 2, (lean, 0, 0)))


def volcano(rng):
    profile = np.array([(400, -40), (270, 100), (175, 240), (112, 370), (88, 345)])
    cone = _fluted(rng, profile, 9)

    def flow(turn, reach):
        path = curve([(rng.uniform(-16, 16), y + 2, r) for r, y in profile[3::-1]], 8)[:reach]
        return tube(path, (24, 15, 20, 9), _LAVA, 4).turned(turn)

    smoke = join(
        ball(r, _SMOKE, 7, 4).at(x, y) for r, x, y in ((52, 0, 440), (72, 45, 520), (95, 125, 620))
    )
    return (
        cone
        + dome(104, 46, _LAVA, 8, 2).at(y=348)
        + flow(-38, 7)
        + flow(4, 8)
        + flow(47, 6)
        + smoke
    )


def stronghold(rng):
    head = buildings.monkey_head(_BASALT, Swatch("786870 b0a0a0"), _LAVA, 0.5).scaled(1.75).at(y=-8)
    fang = lathe([(0, -42), (11, 0)], sw.BONE, 5).at(36, 108, 158)
    horn = tube(curve([(70, 265, 0), (140, 305, 10), (135, 385, 25)], 5), (28, 20, 0), sw.BONE, 5)
    sides = fang + horn + fire_bowl(rng).scaled(1.3).at(165, 0, 130)
    return head + sides.paired() + things.bananas().scaled(1.5).at(0, 90, 150)


def fire_bowl(_rng):
    return lathe(
        [(22, -4), (10, 30), (12, 62), (30, 84), (0, 80)], sw.IRON, 5, True
    ) + things.flame(1.4).at(y=78)


def columns(rng):
    """Six-sided basalt."""

    def column(height):
        profile = [(34, -15), (29, height), (0, height + 9)]
        return lathe(profile, _COLUMN, 6, True).pitched(rng.uniform(2, 11))

    return column(rng.uniform(120, 170)) + join(
        column(rng.uniform(40, 110)).at(z=54).turned(t) for t in (0, 60, 180)
    )


def palisade(rng):
    return join(
        lathe([(11, -8), (11, 70), (0, 104)], sw.DARK_WOOD, 4, True)
        .pitched(rng.uniform(4, 20))
        .at(x)
        for x in (-48, -16, 16, 48)
    ) + rocks.skull().scaled(0.8).at(0, 48, 18)


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(80)
    place.landmark(stronghold(rng).scaled(1.15), AHEAD, turn=15)
    crater = place.landmark(volcano(rng), 207, 1750, turn=-25)
    cinder = place.landmark(volcano(rng).scaled(0.62), BEHIND, 1500)

    surfaces.dunes(ground, "844838 9c5c40 b4744c c88c5c", 2.2)
    crust = ground.noise(240) * 130 - 30
    heat = smoothstep(-0.9, 0.6, ground.noise(200))
    joints = gradient("682820 e04818 ffb028", heat)
    surfaces.paving(ground, crust, "785c54 947468 84685c", joints, 88, 0, 0.42)
    ground.glow = smoothstep(0.78, 1, ground.colour[..., 0] - ground.colour[..., 2] + 0.3)
    ash = surfaces.union(place.trails(4, 56), place.clearing(340))
    surfaces.earth(ground, ash, "b08464 cca47c dcbc94", "605460 887880")
    surfaces.plaza(ground, 240, "b4a0a4 ccbcb4 c0acac", "4c2828", 60)
    ring = np.abs(ground.radius - 240) - 3.5
    ground.fill("ff8c20", inside(ring, 2) * 0.9 + inside(ring, 18) * 0.1)
    ground.glow = np.maximum(ground.glow * (ash > 0), inside(ring, 6))
    # Tongues of lava run down from the volcanoes and the hills into every gap that the thieves'
    # ways leave, as near the centre as those gaps reach, and crust over where a way crosses one.
    flows = [
        (curve([crater, crater * 0.9 + polar(190, 130), polar(192, 1330)], 30), 100),
        (place.course((124, 2900), (128, 2000), (140, 1500), (140, 1250), (134, 1010), (146, 930),
                      (160, 950), (168, 1060)), 105),
        (place.course((38, 2900), (30, 1900), (24, 1350), (18, 1150), (12, 1080), (26, 1100)), 100),
        (place.course((350, 2900), (342, 2000), (334, 1600), (334, 1300), (330, 1120)), 100),
        (place.course((303, 2900), (303, 2000), (304, 1500), (304, 1260), (302, 1170)), 80),
        (curve([cinder, cinder * 0.85 + polar(55, 160), polar(57, 1380), polar(58, 1190)], 30), 80),
        (place.course((74, 2900), (73, 2000), (72, 1500), (73, 1300), (71, 1240)), 75),
    ]
    swell = ground.noise(150) * 22
    # The land keeps the shape that the level's play is balanced on, with two shallow troughs
    # that swing round the centre, and the lava follows its slopes.
    troughs = [
        curve([crater, crater * 0.62, *(polar(*stop) for stop in _TROUGH)], 60),
        place.course((120, 2900), (128, 1300), (100, 740), (45, 640), (15, 1000), (25, 2700)),
    ]
    surfaces.hollow(ground, np.maximum(ground.line(troughs, 88) + swell, 25 - ash))
    reach = surfaces.union(*(ground.line([flow], width) for flow, width in flows)) + swell
    edge = np.maximum(reach, 25 - ash)
    surfaces.lava(ground, edge, crust=place.traffic(62))
    anywhere = 1 - ground.liquid
    # How far the melt's edge is, as the lava paints it; props keep their whole foot off it.
    melt = edge + ground.ragged * 0.8

    def ashore(make, size=(0.85, 1.2)):
        points = make(np.random.default_rng(0)).points
        span = np.hypot(points[:, 0], points[:, 2]).max() * size[1]
        return anywhere * smoothstep(span + 25, span + 55, melt)

    ground.stamp(motifs.PEBBLE, 1000, 6, "705858 a48c84", anywhere)

    place.scatter(fire_bowl, 8, (860, 1150), where=ashore(fire_bowl))
    place.scatter(palisade, 8, (880, 1250), where=ashore(palisade), facing=True)
    place.scatter(columns, 22, (800, 1800), (0.7, 1.7), ashore(columns, (0.7, 1.7)))
    place.border(vent, 20, (0.9, 1.35))
    place.border(partial(rocks.crag, swatch=_CONE), 12, (0.7, 1))
    tree = partial(plants.dead_tree, bark=_BASALT)
    place.scatter(tree, 5, RING, (0.7, 1), ashore(tree, (0.7, 1)))
    boulders = partial(rocks.boulders, swatch=_BASALT)
    place.scatter(boulders, 24, (520, 1900), (0.4, 1.4), ashore(boulders, (0.4, 1.4)))
    crystals = partial(rocks.crystals, swatch=_EMBER, count=3)
    place.scatter(crystals, 14, (400, 1100), (0.28, 0.7), ashore(crystals, (0.28, 0.7)))
    pebbles = partial(rocks.pebbles, swatch=_BASALT)
    place.scatter(pebbles, 20, FIELD, (0.8, 1.6), ashore(pebbles, (0.8, 1.6)))
