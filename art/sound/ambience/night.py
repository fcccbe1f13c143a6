"""The five night soundscapes."""

from ..cue import cue
from . import wildlife as wild
from .weather import at, far, moan, stream, surf, wind
from .wildlife import calling, crickets

SECONDS = 32


def _scene(number):
    return cue(f"twinlight/{number}", loudness=-33, loop=SECONDS)


@_scene(1)
def clearing(rng):
    return (
        at(-7, wind(rng, SECONDS, leaves=0.1))
        + at(-3, crickets(rng, SECONDS, 5))
        + at(2, calling(rng, SECONDS, wild.owl, 3, -0.5, 0.6))
    )


@_scene(2)
def frog_pond(rng):
    return (
        at(-3, stream(rng, SECONDS, pitch=520, bubbles_per_second=25))
        + at(-9, wind(rng, SECONDS, leaves=0.05))
        + at(0, calling(rng, SECONDS, wild.frog, 13, -0.6, 0.2))
        + at(-4, calling(rng, SECONDS, wild.frog, 10, 0.7, 0.7))
        + at(-1, calling(rng, SECONDS, wild.bullfrog, 4, 0.2))
        + at(-6, calling(rng, SECONDS, wild.peeper, 6, 0.4, 0.6))
    )


@_scene(3)
def meadow(rng):
    return (
        at(-8, wind(rng, SECONDS, leaves=0.08))
        + at(-2, crickets(rng, SECONDS, 7, pitch=3600, chirps_per_second=2))
        + at(-5, calling(rng, SECONDS, wild.peeper, 7, 0.6, 0.5))
        + at(-8, calling(rng, SECONDS, wild.peeper, 5, -0.6, 0.8))
        + at(-3, calling(rng, SECONDS, wild.owl, 2, -0.4, 0.9))
    )


@_scene(4)
def deep_forest(rng):
    return (
        at(-7, wind(rng, SECONDS, leaves=0.3))
        + at(-6, calling(rng, SECONDS, wild.katydid, 17, 0.7))
        + at(-9, calling(rng, SECONDS, wild.katydid, 13, -0.7, 0.7))
        + at(0, calling(rng, SECONDS, wild.nightjar, 3, -0.4, 0.7))
        + at(-3, calling(rng, SECONDS, wild.bat, 3, 0.3, 0.1))
        + at(-10, crickets(rng, SECONDS, 2, pitch=2900))
    )


@_scene(5)
def windy_night(rng):
    """Bare ground under a strong wind: sand, snow, rock or ash, with nothing singing."""
    return (
        at(-2, wind(rng, SECONDS, leaves=0.1))
        + at(-5, moan(rng, SECONDS, 220, 330, 495))
        + at(-9, far(surf(rng, SECONDS, waves=3), 600))
        + at(-1, calling(rng, SECONDS, wild.howl, 2, 0.6, 1))
    )
