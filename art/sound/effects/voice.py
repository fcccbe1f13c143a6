"""A small throat: a buzzing source shaped by moving vowel resonances, with breath and rasp."""

import numpy as np

from ..dsp import clock, curve, cycles, drift, gate, glide, mix, normal, whoosh, wobble

# The first three resonances in Hz of a large throat, and their widths and strengths.
_VOWELS = {
    "a": (800, 1250, 2700),
    "e": (530, 1850, 2600),
    "i": (330, 2250, 3000),
    "o": (500, 860, 2550),
    "u": (340, 760, 2400),
}
_WIDTHS = (130, 170, 260)
_STRENGTHS = (1, 0.75, 0.35)


def syllable(rng, seconds, pitches, vowels, throat=1.35, rasp=0.1, breath=0.12, tremble=0.012):
    """One call through evenly spaced pitches and vowels. A higher `throat` is a smaller animal."""
    pitch = (
        glide(seconds, *pitches)
        * wobble(seconds, 11, tremble)
        * (1 + 0.009 * drift(rng, seconds, 70))
    )
    formants = [throat * glide(seconds, *(_VOWELS[vowel][n] for vowel in vowels)) for n in range(3)]
    phase = cycles(pitch)
    voiced = np.zeros_like(clock(seconds))
    # The half steps between the harmonics are the rasp of folds that flap unevenly.
    for half in range(2, int(2 * 7000 / min(pitches))):
        frequency = half / 2 * pitch
        resonance = sum(
            strength / np.hypot(1, (frequency - formant) / width)
            for formant, width, strength in zip(formants, _WIDTHS, _STRENGTHS)
        )
        level = resonance / np.sqrt(half) / (1 + (frequency / 4500) ** 6)
        voiced += (rasp if half % 2 else 1) * level * np.sin(half / 2 * phase + 0.35 * half)
    air = sum(
        strength * whoosh(rng, formant, 0.18) for formant, strength in zip(formants, _STRENGTHS)
    )
    body = normal(voiced) * (1 + (0.05 + rasp / 3) * drift(rng, seconds, 90)) + breath * air * (
        1 + 0.5 * np.sin(phase)
    )
    return normal(
        body
        * gate(seconds, min(0.018, seconds / 6), seconds / 3)
        * curve(seconds, 0.85, 1, 0.85, 0.7)
    )


def chatter(rng, calls, spacing, **manner):
    """A run of short hoots, each (pitch, vowels), that rise and fall away."""
    return mix(
        *(
            (
                n * spacing,
                syllable(
                    rng,
                    0.85 * spacing,
                    (0.75 * pitch, pitch, 1.05 * pitch, 0.8 * pitch),
                    vowels,
                    **manner
                ),
            )
            for n, (pitch, vowels) in enumerate(calls)
        )
    )
