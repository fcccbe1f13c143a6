"""Level 5: a sand spit with a wrecked ship and a lighthouse."""

from functools import partial

import numpy as np

from art.places import motifs, sky, surfaces
from art.places import swatches as sw
from art.places.canvas import inside
from art.places.colour import smoothstep
from art.places.place import AHEAD, BEHIND, RIGHT, Settings, polar
from art.places.props import buildings, dressing, plants, rocks, things
from art.places.props.dressing import RING, VERGE
from art.places.shapes import ball, beam, box, cylinder, join, lathe, loft, tube
from art.places.swatches import Swatch

SETTINGS = Settings(
    sky=2,
    day_sound="jungle/1",
    night_sound="twinlight/5",
    camera_distance=480,
    fog_distance=270,
    camera_height_fix=50,
    height_fix=7,
    butterflies=True,
)
_HULL = Swatch("5c3620 96602f c08040", courses=8)
_SAIL = Swatch("fff4dc e8483c", stripes=7)
_REEF = Swatch("485068 6c748c 9c9ca4")
_DUNE_GRASS = Swatch("5c9c44 9cc854 e0e888")


def wreck(rng):
    """Lies along x, bow up."""
    stations = [
        (-215, 0, 128),
        (-212, 66, 150),
        (-120, 90, 124),
        (20, 94, 116),
        (150, 68, 134),
        (255, 0, 172),
    ]
    rings = [
        [
            (x, top, -beam_),
            (x * 0.94, 40, -beam_ * 0.92),
            (x * 0.8, -30, 0),
            (x * 0.94, 40, beam_ * 0.92),
            (x, top, beam_),
        ]
        for x, beam_, top in stations
    ]
    body = loft(rings, _HULL, closed=False)
    body += loft(
        [[(x, top - 18, w), (x, top - 18, -w)] for x, w, top in stations], sw.PLANKS, closed=False
    )
    rail = tube([(x, top, w) for x, w, top in stations], 7, sw.GOLD, 4)
    ports = join(buildings.window(22, sw.GOLD).at(x, 84, 92) for x in (-105, -35, 35))
    cabin = box(100, 70, 128, _HULL, 6, 1.1).at(-160, 125)
    cabin += buildings.window(30, sw.GOLD).at(-160, 165, 68)
    cabin += things.lantern().scaled(1.3).at(-225, 235)
    cloth = [
        [(x, 370 - drop, belly * (1 - (x / 170) ** 2)) for x in (115, 40, -40, -115)]
        for drop, belly in ((0, 10), (60, 52), (125, 56), (170, 24))
    ]
    sail = loft(cloth, _SAIL, closed=False).two_sided() + beam(
        (-130, 372, 8), (130, 372, 8), 7, sw.WOOD
    )
    mast = cylinder(11, 330, sw.WOOD, 6).at(y=90) + cylinder(22, 24, _HULL, 8, 30).at(y=385)
    mast += sail.turned(20) + things.flag(sw.SHADOW, 60).at(y=415)
    spars = beam((230, 160, 0), (330, 215, 0), 8, sw.WOOD) + beam(
        (325, 212, 0), (20, 400, 0), 2.5, sw.ROPE
    )
    ship = body + rail + rail.scaled(1, 1, -1) + ports + cabin + mast.at(20) + spars
    reef = rocks.boulders(rng, _REEF).at(150, 0, 70) + rocks.rock(rng, _REEF).at(-150, 0, 90)
    return ship.pitched(9).rolled(7) + reef


def lighthouse(rng):
    tower = lathe([(72, 0), (46, 270)], Swatch("fff8ec e83c38", stripes=5), 12)
    top = (
        buildings.deck(68)
        + lathe([(32, 0), (32, 56)], sw.LAMP)
        + buildings.spire(52, 60, sw.RED).at(y=54)
    )
    front = buildings.door(36, 60).pitched(-5).at(z=69)
    front += buildings.window(22).pitched(-5).at(0, 165, 55)
    islet = rocks.rock(rng, _REEF, (165, 80, 150), 26) + rocks.rock(rng, _REEF).at(130, 0, 80)
    return islet + (tower + front + top.at(y=280)).at(y=60)


def sand_castle(_rng):
    sand = Swatch("d8b070 f4dca0")
    turret = cylinder(9, 26, sand, 5, 7).at(20, 0, 20)
    return box(38, 16, 38, sand) + turret.around(4) + things.flag(height=90).scaled(0.36).at(y=14)


def crab(_rng):
    claw = ball(6, sw.RED, 5, 3).at(16, 9, 12) + ball(2.6, sw.WHITE, 4, 3).at(4, 16, 6)
    legs = join(tube([(8, 7, z), (18, 8, z), (22, 0, z * 1.4)], 1.8, sw.RED, 3) for z in (-6, 1))
    return ball(13, sw.RED, 7, 4).scaled(1, 0.55, 0.8).at(y=8) + (claw + legs).paired()


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(130)
    ship = place.landmark(wreck(rng), AHEAD, turn=12)
    place.landmark(lighthouse(rng), RIGHT, 1400, turn=20)
    place.landmark(buildings.stilt_hut(70), BEHIND, turn=20)

    surfaces.dunes(ground, "e4c488 f0d89c f8e4b0 fcecc4", 1.3)
    # The thieves' ways across the sea are sand bars, just under the water.
    coast = 800 + np.maximum(ground.along(35), 0) * 0.9 + ground.noise(330) * 70 - ground.radius
    coast = np.maximum(coast, -ground.disc(ship * 0.8, 150))
    islets = [
        polar(bearing, distance) for bearing, distance in ((222, 1500), (196, 1250), (285, 1450))
    ]
    coast = np.maximum(
        coast, -surfaces.union(*(ground.disc(spot, 190) for spot in islets)) + ground.ragged
    )
    coast = np.maximum(coast, -place.trails(5, 62) - smoothstep(1500, 2200, ground.radius) * 260)
    inland = coast - 430 + ground.ragged * 2
    green = inside(-inland, 8) * (ground.radius > 700)
    ground.fill(ground.mottle("68ac48 8cc450 b0d460"), green)
    bars = smoothstep(190, -30, place.traffic(30)) * smoothstep(2350, 1700, ground.radius) * 0.85
    surfaces.water(
        ground, coast, "b0f4dc 58e0d8 28bcdc 1c98d4 1c8fd0", "e8cc90 f0d8a0", 44, 620, bars
    )
    # Far out the water turns to the sky box's own sea, so that nothing shows where they meet.
    ground.rim = ground.liquid * smoothstep(1900, 2380, np.maximum(abs(ground.x), abs(ground.z)))
    ground.rim_colours = (sky.OPEN_SEA["day"], sky.OPEN_SEA["night"])
    beach = (1 - ground.liquid) * (1 - green)
    ground.stamp(motifs.BLADES, 30000, 17, where=green > 0.9)
    ground.stamp(motifs.SHELL, 380, 11, "ffffff ffc8c0 f8e0f0", beach)
    ground.stamp(motifs.STARFISH, 120, 16, "ff7048 ff9c38 e85890", beach)
    ground.stamp(motifs.PEBBLE, 700, 5, "d8c8a8 b8b0a8", beach)
    cross = (
        ground.fine_line([[(-62, -62), (62, 62)], [(-62, 62), (62, -62)]], 17)
        + ground.ragged * 0.25
    )
    surfaces.inlay(ground, cross, "d8a060", 0.6)
    surfaces.inlay(ground, np.abs(ground.radius - 215 + ground.ragged * 0.3) - 6, "d8ac6c", 0.6)

    for spot in islets:
        place.scatter(plants.palm, 3, (0, 170), near=spot)
    dressing.lights(place)
    place.scatter(things.treasure_chest, 3, (560, 900), facing=True)
    place.scatter(plants.palm, 17, (1050, 2100), (0.95, 1.3))
    place.scatter(things.parasol, 3, RING)
    place.scatter(things.boat, 3, (850, 1300), where=ground.shore)
    place.scatter(things.supplies, 6, (650, 1200), (0.8, 1), beach)
    place.scatter(partial(rocks.boulders, swatch=_REEF), 16, (700, 1700), (0.5, 1.3), ground.shore)
    place.scatter(partial(rocks.crag, swatch=_REEF), 12, (1500, 2400), (0.5, 1), ground.open_water)
    place.scatter(partial(plants.thicket, swatch=sw.LEAF), 34, (1100, 2900), (0.7, 1.5), green)
    place.scatter(sand_castle, 4, (380, 800), (1, 1.3))
    place.scatter(crab, 8, (330, 850), (1, 1.3), beach)
    place.scatter(lambda rng: plants.log(rng.uniform(70, 110), 11).at(y=8), 6, VERGE, where=beach)
    place.scatter(plants.fern, 12, (560, 1400), (0.8, 1.5))
    dressing.meadow(place, "", _DUNE_GRASS, _REEF, 70)
