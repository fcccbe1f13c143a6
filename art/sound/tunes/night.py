"""Night: a slow waltz in A minor for flute and thumb piano, with a moonlit middle in C."""

from ..cue import cue
from ..score import Drum, Patch, Score

TEMPO, BARS = 88, 32

CHORDS = "Am Fmaj7 G Em Am Dm E7 Am"
THEME = """
    E5 - - A4 C5 E5 | F5 - E5 - C5 - | D5 - - G4 B4 D5 | E5 - - - . . |
    A5 - - G5 E5 C5 | D5 - F5 - A5 - | G#5 - E5 - D5 B4 | A4 - - - . .
"""
GLINTS = ". | . | . | . . . B5 G5 E6 | . | . | . | . . . E6 C6 A5"

SECOND_CHORDS = "F G C Am Dm7 G Fmaj7 E7"
SECOND = """
    A5 - - - C6 - | B5 - - A5 G5 - | G5 - E5 - G5 C6 | A5 - - - . E5 |
    F5 - A5 - C6 A5 | B5 - G5 - D5 - | E5 - - F5 A5 - | G#5 - - - . .
"""


@cue("menu/levelNight", loudness=-24.5, loop=BARS * 3 * 60 / TEMPO)
def night(rng):
    score = Score(TEMPO, beats=3)
    marimba = score.part(Patch.MARIMBA, 0, -0.15)
    flute = score.part(Patch.FLUTE, -0.5, 0.15, legato=0.98)
    pipes = score.part(Patch.PAN_FLUTE, -1.5, 0.1, legato=0.98)
    kalimba = score.part(Patch.KALIMBA, -7, -0.4, legato=1)
    celesta = score.part(Patch.CELESTA, -9, 0.5, legato=1)
    strings = score.part(Patch.STRINGS, -12, legato=1)
    bass = score.part(Patch.BASS, -6)
    hands, shaker = score.drums(-10), score.drums(-21, 0.35)

    marimba.play(0, THEME, velocity=78, roll=18)
    flute.play(8, THEME, velocity=76)
    pipes.play(16, SECOND, velocity=74)
    flute.play(24, THEME, velocity=76)
    marimba.play(24, THEME, octave=-1, velocity=62, roll=18)

    for bar, chords in ((0, CHORDS), (8, CHORDS), (16, SECOND_CHORDS), (24, CHORDS)):
        kalimba.accompany(bar, chords, "1 5 8 10 8 5 | 1 5 10 - 8 5", "E3", velocity=72)
        bass.accompany(bar, chords, "1 - - - 5 - | 1 - - - - 5", "A1", velocity=76)
        hands.beat(
            bar,
            8,
            {
                Drum.LOW_CONGA: "x.....|x....o",
                Drum.HIGH_CONGA: "...oo.|..o.o.",
                Drum.LOW_BONGO: "..o...|.",
            },
        )
    for bar in (0, 8, 24):
        celesta.play(bar, GLINTS, velocity=70)
    strings.accompany(16, f"{SECOND_CHORDS} {CHORDS}", "C", "G3", velocity=64)
    shaker.beat(8, 24, {Drum.SHAKER: "..xox."})
    return score.render(rng, room=2.2, wet=0.34)
