"""The thieves' bike and rocket, running and wrecked."""

import numpy as np

from ..cue import cue
from ..dsp import (
    cycles,
    decay,
    drift,
    gate,
    glide,
    highpass,
    lowpass,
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
from .materials import BELL, IRON, WOOD, burst, debris, scatter, spring, thump


@cue("inne/motor", loudness=-22, gain=0.5)
def bike(rng):
    """A small two-stroke: a blip of the throttle, then up through two gears."""
    seconds = 5.5
    firing = glide(seconds, 26, 62, 34, 48, 66, 80, 92, 60, 70, 80, 88, 92, 90, 84, 70) * (
        1 + 0.02 * drift(rng, seconds, 14)
    )
    stroke = cycles(firing) / (2 * np.pi)
    strength = rng.uniform(0.65, 1, int(stroke[-1]) + 1)[stroke.astype(int)]
    puffs = lowpass(
        np.exp(-9 * (stroke % 1)) * strength * (1 + 0.5 * noise(rng, seconds, 300, 3500)), 3800
    )
    exhaust = sum(
        level * resonate(puffs, pitch, q)
        for pitch, q, level in ((170, 3, 0.5), (390, 5, 1.6), (880, 5, 2.2), (1900, 3, 1.5))
    )
    chain = tone(firing * 11, (1, 0.4))
    return reverb(
        (saturate(highpass(exhaust, 130), 2.2) + 0.025 * chain) * gate(seconds, 0.01, 1.3),
        0.3,
        0.15,
    )


@cue("inne/rocket/1", loudness=-23, gain=0.3)
def rocket(rng):
    seconds = 4.8
    burn = gate(seconds, 0.05, 1.5)
    roar = [
        noise(rng, seconds, 70, 1300, -2) * (1 + 0.3 * drift(rng, seconds, 35)) * burn
        for _ in range(2)
    ]
    jet = whoosh(rng, glide(seconds, 700, 1900, 2300, 2400, 2000), 0.4) * wobble(seconds, 13, 0.25)
    scream = tone(
        glide(seconds, 650, 1150, 1350, 1450, 1400) * (1 + 0.006 * drift(rng, seconds, 25)),
        (1, 0.25),
    )
    sputter = scatter(rng, 90, seconds - 0.8, lambda: burst(rng, 0.025, 600, 4500), fade=0.4)
    return mix(
        0.8 * thump(90, 0.25),
        pan(roar[0], -0.4) * 0.6,
        pan(roar[1], 0.4) * 0.6,
        (0.4 * jet + 0.08 * scream) * burn,
        0.8 * sputter,
    )


@cue("inne/wybuch", loudness=-13)
def blast(rng):
    fire = np.column_stack(
        [whoosh(rng, glide(1.9, 1500, 380, 200, 130, 90), 1.2) * decay(1.9) for _ in range(2)]
    )
    boom = mix(
        thump(46, 0.9), 0.8 * burst(rng, 0.14, 400, 6500), 2.4 * fire, (0.11, 0.5 * thump(60, 0.5))
    )
    return reverb(mix(saturate(boom, 3), (0.25, 0.26 * debris(rng, 30, 1.2))), 1.2, 0.25)


@cue("inne/bike/crash", loudness=-16)
def crash(rng):
    """The frame crumples, parts scatter, a spring pops out and the bell has the last word."""
    crumple = scatter(
        rng,
        7,
        0.16,
        lambda: mix(ring(rng.uniform(230, 620), 0.25, IRON), burst(rng, 0.09, 500, 5000)),
        fade=0.5,
    )
    parts = scatter(
        rng, 13, 0.8, lambda: ring(rng.uniform(700, 1900), rng.uniform(0.08, 0.22), IRON)
    )
    impact = saturate(mix(0.55 * thump(75, 0.3), normal(crumple) * 1.4), 2)
    return reverb(
        mix(
            impact,
            (0.12, 0.35 * parts),
            (0.24, 0.3 * spring(210, 0.55)),
            (0.7, 0.16 * ring(2100, 0.55, BELL)),
        ),
        0.5,
        0.16,
    )


@cue("inne/bike/fallen", loudness=-20)
def gear_lands(rng):
    def bounce(pitch):
        return mix(
            ring(pitch, 0.2, IRON),
            0.6 * ring(pitch * 0.6, 0.1, WOOD),
            0.4 * burst(rng, 0.03, 500, 4000),
        )

    bounces = [
        (0, 1, 430),
        (0.16, 0.55, 475),
        (0.27, 0.32, 450),
        (0.345, 0.18, 490),
        (0.395, 0.1, 470),
    ]
    return mix(
        0.4 * thump(100, 0.16), *((start, level * bounce(pitch)) for start, level, pitch in bounces)
    )
