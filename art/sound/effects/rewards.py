"""The click, bananas, coins, stars, the score's count and the store. Everything tuned is in C."""

import numpy as np

from ..cue import Cue, cue
from ..dsp import decay, glide, hertz, mix, reverb, ring, whoosh
from .materials import BAR, BELL, COIN, IRON, WOOD, bubble, burst, run, scatter, sparkle, thump


def _coins(rng, count, seconds, fade=0.3):
    return scatter(
        rng,
        count,
        seconds,
        lambda: ring(rng.uniform(1900, 3300), rng.uniform(0.1, 0.25), COIN),
        fade,
    )


@cue("inne/btn", loudness=-24)
def click(rng):
    return mix(
        ring(660, 0.11, WOOD),
        0.7 * bubble(330, 0.13, rise=2.2),
        0.25 * burst(rng, 0.012, 1500, 5500),
    )


def _banana_launch(number, note):
    """A cork-like pop. The four are tuned to one chord, for a fountain that streams them."""

    def make(rng):
        return mix(
            bubble(0.7 * hertz(note), 0.09, rise=2.4),
            0.5 * ring(hertz(note), 0.13, BAR),
            0.25 * burst(rng, 0.015, 700, 4000),
        )

    return Cue(f"inne/banan/{number}", make, loudness=-29, gain=0.2)


first_launch = _banana_launch(1, "C5")
second_launch = _banana_launch(2, "E5")
third_launch = _banana_launch(3, "G5")
fourth_launch = _banana_launch(4, "A5")


@cue("inne/coins/3", loudness=-29, gain=0.2)
def banana_lands(rng):
    return mix(
        bubble(420, 0.08, rise=0.5),
        0.35 * burst(rng, 0.04, 400, 2600),
        (0.02, 0.7 * ring(hertz("C6"), 0.16, BAR)),
    )


@cue("inne/coins/4", loudness=-31, gain=0.1)
def coin_lands(rng):
    return mix(
        0.7 * ring(hertz("G6"), 0.1, COIN),
        0.2 * burst(rng, 0.01, 2000, 7000),
        (0.045, ring(hertz("C7"), 0.22, COIN)),
    )


@cue("inne/coins/buy", loudness=-18, gain=0.5)
def purchase(rng):
    """A till: the lever, the bell, and coins into the drawer."""
    lever = mix(ring(420, 0.09, IRON), 0.6 * burst(rng, 0.06, 700, 5000), 0.6 * thump(140, 0.1))
    return reverb(
        mix(
            0.6 * lever,
            (0.06, 0.4 * lever),
            (0.13, 0.6 * run("C7 E7", 0.012, 0.9)),
            (0.18, 0.4 * _coins(rng, 10, 0.4)),
        ),
        0.5,
        0.16,
    )


@cue("inne/coins/get", loudness=-17)
def reward(rng):
    return reverb(
        mix(
            0.5 * thump(130, 0.14),
            0.6 * run("G5 C6 E6 G6", 0.075, 0.8),
            0.4 * _coins(rng, 26, 0.85),
        ),
        0.7,
        0.22,
    )


@cue("inne/klucze/1", loudness=-20)
def keys(rng):
    def shake():
        return scatter(rng, 9, 0.16, lambda: ring(rng.uniform(1400, 2900), 0.14, IRON), fade=0.4)

    return reverb(
        mix(
            shake(),
            (0.22, 0.8 * shake()),
            (0.52, ring(520, 0.08, IRON)),
            (0.58, ring(330, 0.12, WOOD)),
        ),
        0.4,
        0.15,
    )


def _star(number, notes):
    """Each star lands a step higher and glitters longer than the last."""

    def make(rng):
        return reverb(
            mix(
                0.3 * thump(120, 0.14),
                0.6 * bubble(260 + 70 * number, 0.1, rise=3),
                0.55 * run(notes, 0.03, 0.5 + 0.15 * number),
                (0.08, 0.2 * sparkle(rng, 3 * number, 0.15 * number)),
            ),
            0.7,
            0.24,
        )

    return Cue(f"inne/points/{number}", make, loudness=-19 + number)


first_star = _star(1, "G5 C6")
second_star = _star(2, "C6 E6")
third_star = _star(3, "C6 E6 G6")


@cue("inne/score", loudness=-21)
def count_up(rng):
    """Ticks climb the scale, fastest in the middle like the number, and end on a ping."""
    notes = "C5 D5 E5 G5 A5 C6 D6 E6 G6".split()
    progress = np.linspace(0, 1, 26, endpoint=False)
    moments = 1.3 * (progress + 0.07 * np.sin(2 * np.pi * progress))
    ticks = [
        (
            moment,
            mix(
                ring(hertz(notes[int(share * len(notes))]), 0.09, BAR),
                0.25 * burst(rng, 0.01, 1500, 6000),
            ),
        )
        for share, moment in zip(progress, moments)
    ]
    return reverb(mix(*ticks, (1.3, 0.7 * ring(hertz("C7"), 0.3, BELL))), 0.3, 0.14)


def _anvil(rng):
    return mix(
        ring(hertz("G5"), 0.3, IRON), 0.6 * thump(130, 0.12), 0.3 * burst(rng, 0.02, 1500, 6000)
    )


def _lift(rng, seconds):
    return whoosh(rng, glide(seconds, 500, 4000), 0.4) * decay(seconds, seconds / 2) * 2


@cue("inne/extra/5", loudness=-17)
def upgrade(rng):
    return reverb(
        mix(
            0.7 * _anvil(rng),
            _lift(rng, 0.5),
            (0.12, 0.6 * run("C5 E5 G5 C6", 0.07, 0.5, BAR)),
            (0.33, 0.4 * run("C6 G6", 0.02, 0.8)),
        ),
        0.7,
        0.22,
    )


@cue("inne/extra/4", loudness=-15.5)
def last_upgrade(rng):
    return reverb(
        mix(
            0.6 * _anvil(rng),
            (0.15, 0.7 * _anvil(rng)),
            (0.15, _lift(rng, 0.8)),
            (0.28, 0.55 * run("C5 E5 G5 C6 E6 G6", 0.06, 0.5, BAR)),
            (0.68, 0.5 * thump(98, 0.4)),
            (0.68, 0.35 * run("C5 G5 C6 E6 C7", 0.015, 1.5)),
            (0.75, 0.15 * sparkle(rng, 14, 0.9)),
        ),
        1,
        0.26,
    )


@cue("inne/extra/3", loudness=-18)
def unlock(rng):
    return reverb(
        mix(
            0.8 * ring(380, 0.1, WOOD),
            0.4 * burst(rng, 0.02, 1200, 5000),
            (0.08, 0.6 * run("G5 D6 G6", 0.08, 0.7)),
            (0.25, 0.14 * sparkle(rng, 6, 0.35)),
        ),
        0.7,
        0.22,
    )
