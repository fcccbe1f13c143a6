"""Beds of wind and water. Each is stereo, lasts exactly `seconds` and ends where it began."""

import numpy as np

from ..dsp import TAU, clock, db, drift, fold, lowpass, mix, noise, pan
from ..effects.materials import bubble
from ..master import average_loudness


def at(level, sound):
    """A layer at `level` dB against the other layers of a scene."""
    return sound * db(level - 30 - average_loudness(sound))


def _wide(rng, seconds, low, high, tilt=0):
    centre = noise(rng, seconds, low, high, tilt)
    return np.column_stack([0.6 * centre + noise(rng, seconds, low, high, tilt) for _ in range(2)])


def wind(rng, seconds, leaves=0.3):
    """Gusts, which shake the leaves when they are strong."""
    gust = np.exp(0.3 * drift(rng, seconds, 0.25))[:, None]
    flutter = (1 + 0.25 * drift(rng, seconds, 14))[:, None]
    return (
        _wide(rng, seconds, 190, 1100, -3) * gust
        + leaves * _wide(rng, seconds, 1400, 5500, -4) * gust**2 * flutter
    )


def moan(rng, seconds, *pitches):
    """Air across hollows, each sounding in its own time."""
    return sum(
        _wide(rng, seconds, 0.97 * pitch, 1.03 * pitch)
        * np.exp(0.6 * drift(rng, seconds, 0.2))[:, None]
        for pitch in pitches
    )


def stream(rng, seconds, pitch=750, bubbles_per_second=70):
    """Running water is mostly small bubbles."""
    bubbles = [
        (
            rng.uniform(0, seconds),
            rng.uniform(0.1, 1) ** 2
            * pan(
                bubble(
                    pitch * rng.lognormal(0, 0.5), rng.uniform(0.02, 0.07), rng.uniform(1.1, 1.7)
                ),
                rng.uniform(-0.8, 0.5),
            ),
        )
        for _ in range(int(bubbles_per_second * seconds))
    ]
    return fold(mix(*bubbles, 0.14 * _wide(rng, seconds, 300, 3800, -3)), seconds)


def surf(rng, seconds, waves):
    """Waves swell, break, and hiss back down the sand."""
    phase = TAU * waves * clock(seconds) / seconds + 0.35 * drift(rng, seconds, 0.1)

    def swell(lag):
        return (0.5 + 0.5 * np.sin(phase - lag + 0.5 * np.sin(phase - lag)))[:, None] ** 3

    return (
        _wide(rng, seconds, 80, 500, -2) * (0.3 + 0.7 * swell(0))
        + 0.8 * _wide(rng, seconds, 400, 2400, -2) * swell(0.5)
        + 0.25 * _wide(rng, seconds, 2000, 6500, -3) * (0.05 + swell(1.5))
    )


def far(bed, cutoff):
    """A bed heard from a long way off, with only its lows left. The filter runs on through a
    second pass of the loop, so that the end leads into the start as it did before."""
    return lowpass(np.concatenate([bed, bed]), cutoff)[len(bed) :]
