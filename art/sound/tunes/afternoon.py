"""Afternoon: a sly, swung stroll in D minor that opens into F for its second section."""

from ..cue import cue
from ..score import Drum, Patch, Score

TEMPO, BARS = 110, 32

CHORDS = "Dm G7 Dm G7 Dm Bb A7 Dm"
THEME = """
    D5 . F5 G5 A5 - . F5 | G5 - F5 D5 - . B4 C5 | D5 . F5 G5 A5 - C6 A5 | B5 - G5 - . . . . |
    D6 . C6 A5 - F5 G5 A5 | F5 - D5 F5 - G5 F5 . | E5 . C#5 E5 G5 - E5 C#5 | D5 - - - . . . .
"""
TIPTOES = ". | . | . | . . . . F4 E4 D4 B3 | A3 . . . | . | . | . . . . . A3 B3 C#4"

SECOND_CHORDS = "Bbmaj7 C F Dm Gm7 C7 Bb A7"
SECOND = """
    F5 - - - A5 - - F5 | G5 - E5 C5 - - . . | A5 - - - C6 - - A5 | A5 - F5 D5 - - . . |
    Bb5 - A5 G5 - F5 D5 F5 | E5 - G5 Bb5 - - A5 G5 | F5 - - D5 F5 - G5 - | A5 - - - G5 E5 C#5 A4
"""

HANDS = {
    Drum.SLAP_CONGA: "..X...o.",
    Drum.HIGH_CONGA: "......xx|.......x",
    Drum.LOW_CONGA: "x..o....|x..o.x..",
    Drum.LOW_BONGO: ".o..o...",
}
FILL = {Drum.HIGH_BONGO: "......xox...", Drum.LOW_BONGO: ".........xoX"}


@cue("menu/levelAfterNoon", loudness=-23, gain=1.5, loop=BARS * 4 * 60 / TEMPO)
def afternoon(rng):
    score = Score(TEMPO, swing=0.14)
    marimba = score.part(Patch.MARIMBA, 0, -0.2)
    pipes = score.part(Patch.PAN_FLUTE, -1, 0.2)
    flute = score.part(Patch.FLUTE, -1, 0.15)
    bassoon = score.part(Patch.BASSOON, -5, -0.3, legato=0.55)
    backing = score.part(Patch.MARIMBA, -8, -0.45)
    guitar = score.part(Patch.GUITAR, -8, 0.45, legato=0.75)
    bass = score.part(Patch.BASS, -4.5)
    hands, shaker = score.drums(-6.5), score.drums(-17, 0.3)

    marimba.play(0, THEME, octave=-1, roll=24)
    pipes.play(8, THEME)
    flute.play(16, SECOND)
    marimba.play(24, THEME, roll=24)
    pipes.play(24, THEME, octave=-1, velocity=80)

    for bar in (0, 8, 24):
        bassoon.play(bar, TIPTOES, octave=-1)
        guitar.accompany(bar, CHORDS, ". . C . . C . . | . . C . . . C .", "A3")
        bass.accompany(bar, CHORDS, "1 - . 1 5 - 8 - | 1 - 3 - 5 - > -", "A1")
        hands.beat(bar, 8, HANDS)
    backing.accompany(8, CHORDS, "1 . 5 . 8 5 . 5", "F3")
    backing.accompany(16, SECOND_CHORDS, "1 5 8 10 8 5 8 5", "F3")
    guitar.accompany(16, SECOND_CHORDS, "C - - C - - - .", "A3", velocity=76)
    bass.accompany(16, SECOND_CHORDS, "1 3 5 3 | 1 5 8 >", "A1")
    hands.beat(
        16, 8, {Drum.LOW_BLOCK: "..o...o.", Drum.LOW_CONGA: "x..o....", Drum.HIGH_CONGA: ".....o.x"}
    )
    hands.beat(24, 7, {Drum.GUIRO: "..o...o."})
    for bar in (7, 15, 23, 31):
        hands.beat(bar, 1, FILL)
    shaker.beat(0, BARS, {Drum.SHAKER: "x.Xox.Xo"})
    return score.render(rng)
