"""The three hammers, the special strikes and lightning."""

import numpy as np

from ..cue import cue
from ..dsp import (
    curve,
    cycles,
    decay,
    drift,
    gate,
    glide,
    mix,
    noise,
    normal,
    pan,
    resonate,
    reverb,
    ring,
    saturate,
    tone,
    whoosh,
    wobble,
)
from .materials import IRON, WOOD, bubble, burst, debris, scatter, thump


@cue("inne/hammer", loudness=-15)
def mallet(rng):
    blow = mix(
        0.5 * thump(68, 0.38, drive=4),
        0.9 * ring(235, 0.34, WOOD),
        0.9 * ring(540, 0.22, WOOD),
        0.9 * burst(rng, 0.09, 700, 5500),
        0.7 * burst(rng, 0.4, 150, 1800),
    )
    return reverb(mix(saturate(blow, 2.4), (0.07, 0.24 * debris(rng, 12, 0.4))), 0.5, 0.16)


@cue("inne/hammer2", loudness=-14.5)
def steel_hammer(rng):
    blow = mix(
        0.55 * thump(60, 0.45, drive=4),
        1.1 * ring(392, 1.2, IRON),
        0.6 * ring(1175, 0.6, IRON),
        0.7 * burst(rng, 0.04, 1200, 7000),
        0.45 * burst(rng, 0.35, 80, 900),
    )
    return reverb(mix(saturate(blow, 2), (0.08, 0.1 * debris(rng, 9, 0.4))), 0.7, 0.2)


def _squeak(rng, seconds, *pitches):
    reed = tone(
        glide(seconds, *pitches) * (1 + 0.012 * drift(rng, seconds, 120)), (1, 0.7, 0.45, 0.2, 0.08)
    )
    return normal(reed + resonate(reed, 2400, 3) + 0.5 * noise(rng, seconds, 1500, 4500)) * gate(
        seconds, 0.008, seconds / 3
    )


@cue("inne/hammer3", loudness=-16.5)
def toy_hammer(rng):
    """A hollow plastic bonk; the bellows squeak as they are squashed and again as they fill."""
    return reverb(
        mix(
            0.45 * thump(115, 0.2),
            0.8 * bubble(460, 0.14, rise=0.55),
            0.3 * burst(rng, 0.03, 600, 3500),
            (0.015, 0.6 * _squeak(rng, 0.15, 900, 1420, 1500, 1250)),
            (0.2, 0.33 * _squeak(rng, 0.17, 1250, 1120, 780)),
        ),
        0.35,
        0.14,
    )


@cue("inne/hits/forward", loudness=-16)
def forward_wave(rng):
    """A furrow that tears away through the ground."""
    seconds = 1.4
    away = curve(seconds, 1, 0.9, 0.6, 0.3, 0) * gate(seconds, 0.01, 0.2)
    air = whoosh(rng, glide(seconds, 600, 2000, 1100, 600, 300)) * away
    ground = noise(rng, seconds, 55, 420) * wobble(seconds, glide(seconds, 22, 11), 0.6) * away
    slabs = scatter(rng, 9, 1, lambda: thump(rng.uniform(70, 130), 0.18))
    return reverb(mix(0.7 * air, ground, 0.55 * slabs, 0.5 * debris(rng, 34, 1.2)), 0.7, 0.2)


@cue("inne/hits/twirl", loudness=-18)
def whirl(rng):
    """The hammer's head passes faster and faster, then runs down."""
    seconds = 4.7
    turn = cycles(curve(seconds, 3, 5.5, 7, 7.5, 7.5, 6, 2.5))
    passing = (0.5 + 0.5 * np.cos(turn)) ** 2
    speed = glide(seconds, 0.6, 0.9, 1.1, 1.2, 1.2, 1, 0.5)
    swish = whoosh(rng, speed * (450 + 900 * passing), 0.55) * (0.15 + passing)
    hum = tone(speed * 105 * (1 + 0.1 * np.sin(turn)), (1, 0.7, 0.4, 0.25, 0.1)) * (0.3 + passing)
    howl = whoosh(rng, speed * 800, 0.06)
    return reverb(
        pan((swish + 0.13 * hum + 0.2 * howl) * gate(seconds, 0.04, 0.7), 0.45 * np.sin(turn / 2)),
        0.5,
        0.15,
    )


@cue("inne/lightining", loudness=-15)
def lightning(rng):
    arc = tone(
        glide(0.45, 150, 85) * (1 + 0.2 * drift(rng, 0.45, 90)), [n**-0.7 for n in range(1, 40)]
    )
    arc = normal(arc) * (1 + 0.5 * drift(rng, 0.45, 30)) * decay(0.45)
    cracks = scatter(rng, 14, 0.4, lambda: burst(rng, rng.uniform(0.02, 0.08), 700, 7000))
    roll = np.column_stack(
        [
            noise(rng, 2.2, 50, 650, -3) * np.exp(0.45 * drift(rng, 2.2, 9)) * decay(2.2, 0.08)
            for _ in range(2)
        ]
    )
    return reverb(
        saturate(
            mix(
                burst(rng, 0.16, 400, 7000),
                1.3 * arc,
                1.1 * cracks,
                0.6 * thump(58, 0.5),
                (0.08, roll),
            ),
            2,
        ),
        1.2,
        0.3,
    )
