"""Level 7: a cavern lit only by its crystals and a glowing pool."""

from dataclasses import replace
from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places.colour import gradient, smoothstep
from art.places.place import AHEAD, BEHIND, LEFT, RIGHT, Settings, polar
from art.places.props import plants, rocks
from art.places.props.dressing import FIELD, VERGE
from art.places.shapes import join, lathe
from art.places.swatches import Swatch

SETTINGS = Settings(
    sky=1,
    day_sound="cave/cave",
    night_sound="cave/cave",
    camera_distance=350,
    fog_distance=205,
    camera_height_fix=30,
    cave=True,
    night_only=True,
)
_ROCK = Swatch("6c6098 9484bc b8a8d4")
_CYAN = Swatch("1880d8 38d8f8 c8ffff", glow=190)
_MAGENTA = Swatch("8028c8 e858e8 ffc8f8", glow=190)
_AMBER = Swatch("e06818 ffb838 fff0b0", glow=190)


def glint(swatch):
    """The same crystal, for one too small to light much."""
    return replace(swatch, glow=85)


def geode(rng, swatch, other):
    lesser = rocks.crystals(rng, other).scaled(1.5).rolled(-14).at(135, 10, 70)
    lesser += rocks.crystals(rng, swatch, 4).scaled(1.2).rolled(16).at(-135, 10, 80)
    return (
        rocks.rock(rng, _ROCK, (170, 70, 140))
        + rocks.crystals(rng, swatch, 7).scaled(3.9).at(y=25)
        + lesser
    )


def pillar(rng):
    """Where a stalagmite has met its stalactite."""
    profile = [
        (120, -20),
        (66, 90),
        (48, 220),
        (30, 380),
        (52, 560),
        (80, 760),
        (170, 1000),
        (330, 1300),
    ]
    return lathe(profile, _ROCK, 7, True, wobble=rng.uniform(0.85, 1.15, (8, 7)))


def cavern_wall(rng, sides=44):
    profile = [(2150, -40), (2230, 330), (2160, 600), (2260, 900), (2120, 1300), (1900, 2000)]
    return lathe(profile[::-1], _ROCK, sides, True, wobble=rng.uniform(0.95, 1.05, (6, sides)))


def squared(points):
    """Pushes a round wall out into the corners of the ground, where thieves come from too."""
    across = np.abs(points[:, ::2])
    stretch = 1.06 * np.minimum(np.hypot(*across.T) / across.max(1), 1.36)
    return points * np.stack([stretch, np.ones_like(stretch), stretch], -1)


def stalactites(rng):
    """They hang from the dark, outside the camera's orbit and high over the thieves."""
    return join(
        rocks.spike(rng, _ROCK, 130, 1300)
        .pitched(180)
        .at(0, rng.uniform(1600, 1850), rng.uniform(1250, 1900))
        .turned(turn)
        for turn in range(0, 360, 15)
    )


def wall_crystals(rng):
    return join(
        rocks.crystals(rng, glint((_CYAN, _MAGENTA, _AMBER)[index % 3]), 5)
        .scaled(rng.uniform(1.4, 2.4))
        .pitched(-32)
        .at(0, rng.uniform(300, 620), 2170)
        .turned(index * 20 + rng.uniform(-5, 5))
        for index in range(18)
    )


def build(place):
    ground, rng = place.ground, place.rng
    place.hills(200, 1100)
    place.landmark(geode(rng, _CYAN, _MAGENTA), AHEAD)
    place.landmark(geode(rng, _MAGENTA, _CYAN).scaled(0.85), RIGHT)
    place.landmark(geode(rng, _AMBER, _MAGENTA).scaled(0.8), BEHIND)
    place.landmark(geode(rng, _MAGENTA, _AMBER).scaled(0.8), LEFT)
    walls = (cavern_wall(rng) + wall_crystals(rng)).bent(squared)
    place.put(walls + stalactites(rng), np.zeros(2))

    ground.fill(ground.mottle("5c5484 746894 8c7ca4 a090b0"))
    ground.relief += ground.noise(90) * 6 + ground.noise(24)
    floor = ground.noise(260) * 130 - 60
    seams = smoothstep(0.3, 1.1, ground.noise(220)) * smoothstep(300, 450, ground.radius)
    joints = gradient("443c68 3878b8 58e8ff", seams)
    surfaces.paving(ground, floor, "8478a0 a094b8 9088b0", joints, 88, 0, 0.42)
    ground.glow = smoothstep(0.15, 0.4, ground.colour[..., 1] - ground.colour[..., 0])
    surfaces.earth(
        ground,
        surfaces.union(place.clearing(260), place.trails(3, 36)),
        "8c7c9c ac9cb0 c4b4bc d0c0c0",
        "9890b8 c0b8d8",
    )
    ground.glow *= ground.colour[..., 1] > ground.colour[..., 0]
    surfaces.kerb(ground, 205, "b8b0d8 d0c8e8", "786c98")
    for bearing, distance, radius in ((212, 800, 190), (305, 700, 110), (100, 820, 150)):
        pool = ground.disc(polar(bearing, distance), radius) + ground.noise(130) * 30
        surfaces.water(ground, pool, "80f8f0 28c0e8 2070d0", "5c74a8 7c94c0", 24)
    ground.glow = np.maximum(ground.glow, ground.liquid * 0.85)
    anywhere = 1 - ground.liquid
    ground.stamp(motifs.PEBBLE, 2600, 7, "9088b4 b0a8cc", anywhere)
    ground.stamp(motifs.SPARKLE, 700, 7, "c8ffff ffd0ff", anywhere)

    place.scatter(pillar, 12, (1050, 1900), (0.8, 1.2), anywhere)
    for swatch in (_CYAN, _MAGENTA, _AMBER):
        place.scatter(partial(rocks.crystals, swatch=swatch), 9, (780, 2000), (0.9, 2.1), anywhere)
        place.scatter(
            partial(rocks.crystals, swatch=glint(swatch), count=4),
            10,
            (330, 850),
            (0.28, 0.6),
            anywhere,
        )
    place.scatter(partial(rocks.stalagmites, swatch=_ROCK), 40, (620, 2050), (0.45, 1.6), anywhere)
    place.scatter(partial(rocks.boulders, swatch=_ROCK), 30, (480, 1900), (0.4, 1.4), anywhere)
    place.scatter(
        partial(plants.mushrooms, cap=Swatch("38d878 c8ffb0", glow=60)),
        14,
        VERGE,
        (0.8, 1.4),
        anywhere,
    )
    place.scatter(partial(rocks.pebbles, swatch=_ROCK), 36, FIELD, (0.8, 1.6), anywhere)
