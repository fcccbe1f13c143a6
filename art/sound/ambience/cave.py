"""The cave, which sounds the same at every hour."""

from ..cue import cue
from ..dsp import fold, reverb
from . import wildlife as wild
from .weather import at, moan, stream
from .wildlife import calling

SECONDS = 32


@cue("cave/cave", loudness=-31, loop=SECONDS)
def cave(rng):
    inside = (
        at(-3, moan(rng, SECONDS, 98, 147, 233))
        + at(-11, stream(rng, SECONDS, pitch=600, bubbles_per_second=20))
        + at(-1, calling(rng, SECONDS, wild.drip, 14, -0.5, 0.1))
        + at(-6, calling(rng, SECONDS, wild.drip, 19, 0.6, 0.7))
        + at(-4, calling(rng, SECONDS, wild.bat, 3, 0.2, 0.2))
    )
    return fold(reverb(inside, 3.6, 0.8, brightness=4000), SECONDS)
