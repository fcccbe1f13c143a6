"""The four spells. Each opens with a cast and lingers quietly while the spell holds."""

import numpy as np

from ..cue import cue
from ..dsp import (
    curve,
    cycles,
    decay,
    gate,
    glide,
    hertz,
    mix,
    noise,
    normal,
    pan,
    reverb,
    ring,
    tone,
    whoosh,
    wobble,
)
from .materials import BAR, BELL, WOOD, bubble, burst, run, scatter, sparkle, spring, thump


def _cast(rng, *sweep):
    return mix(0.25 * thump(75, 0.45), 1.1 * whoosh(rng, glide(1.2, *sweep)) * decay(1.2, 0.02))


def _choir(notes, bend, harmonics):
    """A shimmering chord whose pitch follows the factor `bend`."""
    voices = (
        pan(tone(hertz(name) * (1 + 0.004 * side) * bend, harmonics), 0.6 * side)
        for name in notes.split()
        for side in (-1, 1)
    )
    return normal(sum(voices))


@cue("inne/spell/freeze", loudness=-15)
def freeze(rng):
    seconds = 4.6
    hold = curve(seconds, 1, 0.7, 0.5, 0.4, 0) * gate(seconds, 0.2, 0.5)
    cracking = scatter(rng, 55, 2.2, lambda: burst(rng, rng.uniform(0.008, 0.03), 1200, 6500))
    wind = whoosh(rng, glide(seconds, 2200, 1100, 1500, 900, 1200, 700), 0.16) * hold
    glass = _choir("E5 B5 F#6", wobble(seconds, 5, 0.002), (1, 0, 0.1)) * hold[:, None]
    return reverb(
        mix(
            _cast(rng, 4500, 1800, 900),
            0.36 * run("B6 F#6 E6 B5 G5 E5", 0.06, 1.3),
            0.4 * cracking,
            0.3 * wind,
            0.22 * glass,
            (0.5, 0.13 * sparkle(rng, 22, 3.6, "B6 E7 F#7 G7 B7", fade=0.4)),
        ),
        1.3,
        0.35,
    )


@cue("inne/spell/slow", loudness=-15)
def slow(rng):
    """A chord runs down like a stopped record while a clock ticks ever more slowly."""
    seconds = 4.7
    hold = (
        curve(seconds, 1, 0.65, 0.5, 0.4, 0)
        * gate(seconds, 0.02, 0.4)
        * wobble(seconds, glide(seconds, 12, 3, 1.5), 0.4)
    )
    chord = (
        _choir(
            "G4 D5 B5", glide(seconds, 1.3, 0.62, 0.45, 0.38, 0.34, 0.31), (1, 0.5, 0.3, 0.15, 0.08)
        )
        * hold[:, None]
    )
    moments = np.cumsum(0.11 * 1.2 ** np.arange(12))
    ticks = [
        (
            moment,
            0.45
            * 0.94**n
            * pan(ring((980, 730)[n % 2] * 0.965**n, 0.13, WOOD), (-0.4, 0.4)[n % 2]),
        )
        for n, moment in enumerate(moments)
    ]
    ooze = scatter(rng, 12, 3.6, lambda: bubble(rng.uniform(160, 360), 0.2), fade=0.5)
    return reverb(
        mix(_cast(rng, 2200, 600, 200), 0.55 * chord, *ticks, (0.5, 0.2 * ooze)), 1.2, 0.3
    )


@cue("inne/spell/dir", loudness=-15)
def turn_round(rng):
    """A phrase goes up, is sucked back the way it came, and leaves everybody dizzy."""
    seconds = 4.7
    phrase = run("C5 E5 G#5 C6 E6", 0.065, 0.4, BAR)
    sway = np.sin(cycles(curve(seconds, 2.2, 1.6, 1)))
    dizzy = tone(
        glide(seconds, 620, 520, 440) * 2 ** (0.22 * sway) * wobble(seconds, 7, 0.015),
        (1, 0.25, 0.12),
    )
    dizzy = pan(dizzy * curve(seconds, 1, 0.7, 0.5, 0.35, 0) * gate(seconds, 0.3, 0.5), 0.6 * sway)
    echoes = [
        (1.3 + 0.95 * n, 0.26 * 0.72**n * (phrase[::-1] if n % 2 else phrase)) for n in range(4)
    ]
    return reverb(
        mix(
            _cast(rng, 500, 2600, 500),
            0.5 * phrase,
            (0.25, 0.5 * phrase[::-1]),
            (0.88, 0.6 * spring(420, 0.6, rise=0.5)),
            (0.9, 0.13 * dizzy),
            *echoes
        ),
        1.1,
        0.3,
    )


@cue("inne/spell/twirl", loudness=-15)
def whirlwind(rng):
    seconds = 5.7
    turn = cycles(curve(seconds, 1.5, 3, 3.6, 3, 1.4))
    height = glide(seconds, 420, 800, 950, 800, 360) * 2 ** (0.35 * np.sin(turn))
    funnel = (
        whoosh(rng, height, 0.7) * (1 + 0.4 * np.sin(turn))
        + 0.6 * whoosh(rng, 1.2 * height, 0.05)
        + 0.5 * noise(rng, seconds, 60, 220)
    )
    funnel = pan(
        funnel * curve(seconds, 0.7, 1, 0.85, 0.7, 0.5, 0) * gate(seconds, 0.1, 0.4),
        0.6 * np.cos(turn),
    )
    leaves = scatter(rng, 40, 4.5, lambda: burst(rng, 0.05, 1800, 5500), fade=0.5)
    return reverb(
        mix(
            _cast(rng, 400, 1800, 3000),
            0.33 * run("D5 F5 A5 C6 D6 F6 A6", 0.055, 0.9, BELL),
            0.42 * funnel,
            (0.5, 0.1 * leaves),
        ),
        1,
        0.25,
    )
