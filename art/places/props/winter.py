"""Props and ground that the two snowy places share."""

from functools import partial

import numpy as np

from art.places import motifs, surfaces
from art.places import swatches as sw
from art.places.canvas import dense
from art.places.colour import smoothstep
from art.places.props import plants, rocks
from art.places.shapes import ball, beam, cylinder, lathe, unit
from art.places.swatches import Swatch

CAPPED_ROCK = Swatch("4c5470 606c88 707c98 8894b0 f0f6ff")
MOUNTAIN = Swatch("dce8f8 6c7ca4 8494b8 e8f0ff ffffff")
_SNOWY_NEEDLES = Swatch("1c6050 2c8064 e4f0fc ffffff ffffff")

fir = partial(plants.fir, needles=_SNOWY_NEEDLES)
boulders = partial(rocks.boulders, swatch=CAPPED_ROCK)


def snow_monkey(_rng):
    ear = ball(11, sw.SNOW, 6, 3).at(31, 122, 0) + ball(4, sw.SHADOW, 4, 3).at(10, 126, 27)
    arm = beam((34, 70, 0), (84, 104, 6), 3.5, sw.DARK_WOOD)
    nose = lathe([(6, 0), (0, 28)], Swatch("f07818 ffa030"), 5).pitched(90).at(0, 116, 27)
    scarf = lathe([(27, 86), (33, 93), (24, 101)], sw.RED) + beam(
        (14, 92, 28), (22, 52, 45), 8, sw.RED
    )
    hat = cylinder(29, 5, sw.IRON).at(y=141) + cylinder(18, 30, sw.IRON).at(y=144)
    return (
        ball(50, sw.SNOW, 10).at(y=42)
        + ball(31, sw.SNOW).at(y=117)
        + (ear + arm).paired()
        + nose
        + scarf
        + hat
    )


def snowfield(ground):
    surfaces.dunes(ground, "c4dcfc d4e6fe e2eefe ecf4ff", 1.0)
    drifts = smoothstep(0.5, 1.5, ground.noise(95)) * smoothstep(300, 450, ground.radius)
    ground.relief += drifts * 20
    ground.fill("f8fcff", drifts * 0.7)


def footprints(place, count):
    """Tracks that wander across the snow, and frost glittering on it."""
    prints = []
    for bearing in place.rng.uniform(0, 360, count):
        steps = dense(place.course((bearing, 1200), (bearing + 25, 700), (bearing + 75, 380)), 30)
        ahead = unit(np.gradient(steps, axis=0))
        steps += ahead[:, ::-1] * (11, -11) * (-1) ** np.arange(len(steps))[:, None]
        prints += list(zip(steps - ahead * 4, steps + ahead * 4))
    ground = place.ground
    distance = np.maximum(ground.fine_line(prints, 6), ground.bare * 20 - 10)
    surfaces.inlay(ground, distance, "9cb4dc", 0.7)
    ground.stamp(motifs.SPARKLE, 1500, 7, "ffffff", 1 - ground.liquid)
