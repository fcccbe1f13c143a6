"""The four daytime soundscapes."""

from ..cue import cue
from . import wildlife as wild
from .weather import at, far, moan, stream, surf, wind
from .wildlife import calling

SECONDS = 32


def _scene(number):
    return cue(f"jungle/{number}", loudness=-31, loop=SECONDS)


@_scene(1)
def clearing(rng):
    return (
        at(-8, wind(rng, SECONDS))
        + at(-1, calling(rng, SECONDS, wild.warbler, 10, -0.6, 0.2))
        + at(-4, calling(rng, SECONDS, wild.finch, 5, 0.7))
        + at(-2, calling(rng, SECONDS, wild.oriole, 4, 0.3))
        + at(-4, calling(rng, SECONDS, wild.dove, 3, -0.2, 0.7))
        + at(-8, calling(rng, SECONDS, wild.bee, 2, 0.5, 0.1))
        # The sea beyond the trees, far off and soft enough for the grove and the beach alike.
        + at(-8, far(surf(rng, SECONDS, waves=3), 1000))
    )


@_scene(2)
def riverbank(rng):
    return (
        at(-3, stream(rng, SECONDS))
        + at(-12, wind(rng, SECONDS, leaves=0.15))
        + at(0, calling(rng, SECONDS, wild.whipbird, 4, 0.6, 0.5))
        + at(-4, calling(rng, SECONDS, wild.finch, 4, -0.7, 0.6))
        + at(-4, calling(rng, SECONDS, wild.frog, 5, 0.2))
    )


@_scene(3)
def meadow(rng):
    return (
        at(-6, wind(rng, SECONDS, leaves=0.35))
        + at(-6, calling(rng, SECONDS, wild.bee, 3, 0.4, 0.1))
        + at(-8, calling(rng, SECONDS, wild.honeybee, 5, -0.5, 0.3))
        + at(-2, calling(rng, SECONDS, wild.lark, 3, 0.15, 0.8))
        + at(-4, calling(rng, SECONDS, wild.finch, 4, -0.7, 0.5))
        + at(-6, calling(rng, SECONDS, wild.warbler, 4, 0.7, 0.6))
    )


@_scene(4)
def deep_forest(rng):
    return (
        at(-8, wind(rng, SECONDS, leaves=0.45))
        + at(-16, moan(rng, SECONDS, 260, 390))
        + at(-7, calling(rng, SECONDS, wild.cicada, 3, -0.5))
        + at(-2, calling(rng, SECONDS, wild.parrot, 4, 0.7, 0.6))
        + at(-2, calling(rng, SECONDS, wild.woodpecker, 4, -0.7, 0.6))
        + at(-4, calling(rng, SECONDS, wild.troop, 2, 0.2, 1))
        + at(-6, calling(rng, SECONDS, wild.oriole, 5, -0.2, 0.9))
    )
