"""Things that are struck, broken, plucked and popped: the layers that effects are built from."""

import numpy as np

from ..dsp import (
    clock,
    decay,
    gate,
    glide,
    hertz,
    mix,
    noise,
    normal,
    pan,
    ring,
    saturate,
    tone,
    wobble,
)

# Modes for `ring`.
WOOD = ((1, 1, 1), (1.58, 0.55, 0.7), (2.41, 0.5, 0.5), (3.87, 0.3, 0.3), (5.6, 0.15, 0.2))
BAR = ((1, 1, 1), (3.98, 0.35, 0.3), (9.2, 0.08, 0.1))
BELL = ((1, 1, 1), (1.003, 0.4, 0.9), (2.01, 0.3, 0.6), (2.76, 0.25, 0.4), (5.4, 0.08, 0.2))
COIN = ((1, 1, 1), (1.012, 0.6, 0.8), (1.73, 0.55, 0.7), (2.33, 0.35, 0.5), (3.91, 0.12, 0.3))
IRON = (
    (1, 1, 1),
    (1.01, 0.5, 0.9),
    (1.47, 0.8, 0.8),
    (2.09, 0.7, 0.7),
    (2.56, 0.55, 0.55),
    (3.43, 0.45, 0.4),
    (4.61, 0.3, 0.3),
    (5.93, 0.2, 0.2),
    (7.7, 0.1, 0.12),
)


def thump(pitch, seconds, drive=2.5):
    """The weight of an impact: a low tone that drops into place."""
    return saturate(tone(pitch * (1 + 2 * np.exp(-clock(seconds) / 0.018))) * decay(seconds), drive)


def burst(rng, seconds, low, high, tilt=-3):
    return normal(noise(rng, seconds, low, high, tilt) * decay(seconds))


def bubble(pitch, seconds, rise=1.8):
    return tone(glide(seconds, pitch, pitch * rise), (1, 0.12)) * decay(seconds, 0.002)


def spring(pitch, seconds, rise=1.5):
    """A cartoon boing."""
    path = glide(seconds, pitch, pitch * rise) * wobble(seconds, glide(seconds, 24, 13), 0.13)
    return normal(tone(path, (1, 0.6, 0.45, 0.2, 0.12, 0.05)) * decay(seconds, 0.004))


def whistle(rng, seconds, *pitches):
    """A slide whistle."""
    path = glide(seconds, *pitches) * wobble(seconds, 7, 0.012)
    blown = tone(path, (1, 0.1, 0.14, 0.02)) * (1 + 0.4 * noise(rng, seconds, 30, 260))
    return normal(blown * gate(seconds, 0.02, seconds / 3))


def scatter(rng, count, seconds, make, fade=0.15):
    """Pieces from `make()` thrown left and right, thinning out and falling to the level `fade`."""
    moments = np.linspace(0, 1, count, endpoint=False) + rng.uniform(0, 1 / count, count)
    return mix(
        *(
            (
                seconds * moment**1.5,
                pan(make(), rng.uniform(-0.7, 0.7)) * fade**moment * rng.uniform(0.5, 1),
            )
            for moment in moments
        )
    )


def debris(rng, count, seconds):
    """Falling pebbles and splinters."""
    return scatter(
        rng, count, seconds, lambda: ring(rng.uniform(450, 1900), rng.uniform(0.02, 0.06), WOOD)
    )


def run(notes, spacing, seconds, modes=BELL):
    """Notes struck one after another, from left to right."""
    names = notes.split()
    places = np.linspace(-0.35, 0.35, len(names))
    return mix(
        *(
            (n * spacing, pan(ring(hertz(name), seconds, modes), places[n]))
            for n, name in enumerate(names)
        )
    )


def sparkle(rng, count, seconds, notes="C7 D7 E7 G7 A7 C8", fade=0.15):
    return scatter(
        rng, count, seconds, lambda: ring(hertz(str(rng.choice(notes.split()))), 0.3, BELL), fade
    )
