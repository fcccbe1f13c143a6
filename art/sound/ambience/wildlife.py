"""Birds, frogs and insects. A call takes a random generator and differs every time."""

import numpy as np

from ..dsp import (
    clock,
    decay,
    drift,
    fold,
    gate,
    glide,
    lowpass,
    mix,
    noise,
    pan,
    reverb,
    ring,
    tone,
    wobble,
)
from ..effects.materials import WOOD, bubble
from ..effects.voice import chatter, syllable


def calling(rng, seconds, call, times, position, distance=0.4):
    """One animal that calls now and then; `distance` (0 to 1) dulls it and adds echo."""
    slot = seconds / times
    offset = rng.uniform(0, slot)
    calls = [
        (
            offset + slot * (n + rng.uniform(0, 0.55)),
            pan(call(rng), position + rng.uniform(-0.15, 0.15)) * rng.uniform(0.55, 1),
        )
        for n in range(times)
    ]
    return fold(
        reverb(lowpass(mix(*calls), 8000 - 5500 * distance), 1.4, 0.2 + 0.7 * distance), seconds
    )


def _note(seconds, *pitches, trill=0, harmonics=(1, 0.1, 0.03)):
    return tone(glide(seconds, *pitches) * wobble(seconds, 42, trill), harmonics) * gate(
        seconds, seconds / 4, seconds / 2
    )


def _series(count, spacing, make):
    """Repeats `make(share)` as `share` goes from 0 to 1, swelling towards the middle."""
    return mix(
        *(
            (n * spacing, make(share) * (0.5 + 0.5 * np.sin(np.pi * share)))
            for n, share in enumerate(np.linspace(0, 1, count))
        )
    )


def warbler(rng):
    def figure(_):
        return _note(
            rng.uniform(0.06, 0.13), *rng.uniform(2100, 3900, 3), trill=rng.choice([0, 0, 0.06])
        )

    return _series(rng.integers(6, 11), 0.125, figure)


def finch(rng):
    pitch = rng.uniform(3500, 4000)
    return _series(
        rng.integers(9, 16),
        0.065,
        lambda share: _note(0.045, pitch * (1.2 - 0.25 * share), pitch * (0.8 - 0.15 * share)),
    )


def oriole(rng):
    tune = rng.uniform(0.95, 1.05) * np.array([1150, 1500, 1750, 1300, 2100])
    return mix(
        _note(0.16, tune[0], tune[1]),
        (0.2, _note(0.12, tune[2], tune[2])),
        (0.36, _note(0.4, tune[3], tune[4], tune[1], tune[0])),
    )


def whipbird(rng):
    pitch = rng.uniform(1750, 1950)
    return mix(
        0.45 * _note(0.9, pitch, 1.03 * pitch),
        (0.86, _note(0.13, 0.7 * pitch, 1.2 * pitch, 2.3 * pitch)),
    )


def lark(rng):
    """A long tumbling song from high above a field."""

    def figure(_):
        return _note(
            rng.uniform(0.035, 0.08), *rng.uniform(2700, 4900, 2), trill=rng.choice([0, 0.05])
        )

    return _series(rng.integers(24, 38), 0.07, figure)


def dove(rng):
    pitch = rng.uniform(470, 510)
    return mix(
        _note(0.4, 0.85 * pitch, 1.25 * pitch, pitch),
        *((0.6 + 0.42 * n, 0.7 * _note(0.32, pitch, 1.04 * pitch, 0.93 * pitch)) for n in range(3))
    )


def parrot(rng):
    pitch = rng.uniform(620, 760)
    return _series(
        2,
        0.36,
        lambda _: syllable(
            rng, 0.25, (pitch, 1.3 * pitch, pitch), "ea", throat=1.7, rasp=0.9, breath=0.4
        ),
    )


def troop(rng):
    pitch = rng.uniform(380, 460)
    return chatter(
        rng, [(pitch * 1.09**n, "uu" if n < 4 else "oa") for n in range(rng.integers(5, 8))], 0.22
    )


def woodpecker(rng):
    pitch = rng.uniform(720, 860)
    return _series(rng.integers(11, 17), 0.055, lambda _: ring(pitch, 0.04, WOOD))


def owl(rng):
    pitch = rng.uniform(360, 385)
    hoots = ((0, 0.35), (0.75, 0.12), (0.93, 0.14), (1.2, 0.65))
    return mix(
        *(
            (start, _note(length, 0.92 * pitch, 1.05 * pitch, pitch, 0.9 * pitch, trill=0.008))
            for start, length in hoots
        )
    )


def nightjar(rng):
    pitch = rng.uniform(1500, 1650)
    phrase = mix(
        _note(0.1, pitch, 1.3 * pitch),
        (0.19, 0.6 * _note(0.14, pitch, 0.9 * pitch, trill=0.07)),
        (0.36, _note(0.24, pitch, 1.6 * pitch, 1.2 * pitch)),
    )
    return _series(3, 0.85, lambda _: phrase)


def howl(rng):
    return syllable(
        rng,
        2.6,
        rng.uniform(0.93, 1.07) * np.array([300, 470, 500, 490, 440, 310]),
        "uoouu",
        throat=1.1,
        rasp=0,
        tremble=0.003,
    )


def frog(rng):
    pitch = rng.uniform(560, 700)

    def croak(pulses, rise):
        return _series(
            pulses,
            0.016,
            lambda share: ring(
                pitch * (1 + rise * share), 0.028, ((1, 1, 1), (2.3, 0.6, 0.7), (3.4, 0.2, 0.5))
            ),
        )

    return mix(croak(7, 0.05), (0.17, croak(10, 0.3)))


def bullfrog(rng):
    pitch = rng.uniform(95, 115)
    return _series(
        3,
        0.55,
        lambda _: syllable(
            rng, 0.38, (pitch, 1.15 * pitch, 0.9 * pitch), "uou", throat=0.8, rasp=0.4
        ),
    )


def peeper(rng):
    pitch = rng.uniform(2250, 2600)
    return _series(
        rng.integers(3, 7), 0.42, lambda _: _note(0.11, 0.88 * pitch, pitch, 1.07 * pitch)
    )


def katydid(rng):
    return _series(
        3,
        0.14,
        lambda _: noise(rng, 0.08, 3500, 6000) * wobble(0.08, 130, 0.9) * gate(0.08, 0.01, 0.03),
    )


def cicada(rng):
    seconds = rng.uniform(4, 6)
    return (
        noise(rng, seconds, 4200, 5000)
        * wobble(seconds, 95, 0.7)
        * wobble(seconds, glide(seconds, 4, 8, 5), 0.4)
        * gate(seconds, 2, 1.8)
    )


def _buzz(rng, seconds, pitch, wander, rate, overtones, fade, level=1):
    """Wings humming past: a tone rich in overtones whose pitch wavers as the insect turns."""
    pitch = pitch * (1 + wander * drift(rng, seconds, rate))
    return tone(pitch, [level / n for n in range(1, overtones)]) * gate(seconds, fade, fade)


def bee(rng):
    return _buzz(rng, 3, 205, 0.04, 2.5, 12, 1.5)


def honeybee(rng):
    """A smaller bee than the bumbling one, higher and more restless, passing close by."""
    return _buzz(rng, 2.4, rng.uniform(230, 290), 0.07, 4, 14, 1.1, level=0.9)


def bat(rng):
    wings = _series(9, 0.09, lambda _: noise(rng, 0.07, 200, 1100) * decay(0.07, 0.015))
    return mix(
        wings, (0.2, 0.25 * _series(rng.integers(3, 6), 0.08, lambda _: _note(0.025, 6500, 4200)))
    )


def drip(rng):
    pitch = rng.uniform(620, 1500)
    return mix(
        bubble(pitch, 0.09, 2.1),
        0.2 * ring(2.5 * pitch, 0.012, WOOD),
        (rng.uniform(0.12, 0.2), 0.2 * bubble(1.4 * pitch, 0.05)),
    )


def crickets(rng, seconds, count, pitch=4200, chirps_per_second=2.4):
    """A field of crickets, each with its own pitch and pace, coming and going."""
    field = np.zeros((len(clock(seconds)), 2))
    for position in np.linspace(-0.8, 0.8, count):
        own = pitch * rng.uniform(0.86, 1.12)
        chirp = _series(rng.integers(3, 6), 0.03, lambda _: _note(0.022, 1.02 * own, 0.98 * own))
        chirps = int(seconds * chirps_per_second * rng.uniform(0.75, 1.25))
        moments = (
            (np.arange(chirps) + rng.uniform(0, 1) + rng.uniform(0, 0.1, chirps)) * seconds / chirps
        )
        song = fold(mix(*((moment, chirp) for moment in moments)), seconds)
        field += (
            pan(song, position) * np.clip(0.55 + 0.35 * drift(rng, seconds, 0.15), 0, 1)[:, None]
        )
    return fold(reverb(field, 1, 0.5), seconds)
