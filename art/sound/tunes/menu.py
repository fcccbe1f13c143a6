"""The title tune: a sunny calypso in F. Marimba, then flute, a bridge, then the whole band."""

from ..cue import cue
from ..score import Drum, Patch, Score

TEMPO, BARS = 112, 32

CHORDS = "F Bb C F F Bb C7 F"
THEME = """
    C5 - A4 C5 - F5 - E5 | D5 - Bb4 D5 - F5 - . | E5 - C5 E5 - G5 F5 E5 | F5 - A5 - F5 . . . |
    C5 - A4 C5 - F5 - A5 | Bb5 - A5 G5 - F5 D5 . | C5 E5 G5 Bb5 - G5 E5 - | F5 - - - . . . .
"""
SECOND_VOICE = """
    A4 - F4 A4 - C5 - C5 | Bb4 - F4 Bb4 - D5 - . | C5 - G4 C5 - E5 D5 C5 | A4 - C5 - A4 . . . |
    A4 - F4 A4 - C5 - F5 | D5 - F5 D5 - D5 Bb4 . | G4 C5 E5 G5 - E5 C5 - | A4 - - - . . . .
"""
ANSWERS = ". | . | . | . . . . . C6 A5 G5 | F5 . . . | . | . | . . . . A5 C6 D6 C6"

BRIDGE_CHORDS = "Dm Am Bb F Gm Dm G7 C7"
BRIDGE = """
    A5 - - - - G5 F5 G5 | E5 - - C5 - - . . | D5 - F5 - Bb5 - A5 G5 | A5 - - F5 - - . . |
    G5 - - - - A5 Bb5 G5 | F5 - - D5 - - A4 . | B4 - D5 - F5 - A5 G5 | G5 - - - E5 D5 C5 Bb4
"""

CONGAS = {
    Drum.SLAP_CONGA: "o.o.X..oo.o.....",
    Drum.HIGH_CONGA: "............x.x.|..........x.x...",
    Drum.LOW_CONGA: "......x.........|......x.......xx",
}
FILL = {Drum.HIGH_BONGO: "........Xox.x...", Drum.LOW_BONGO: "...........x.xXx"}


@cue("menu/menu", loudness=-20, loop=BARS * 4 * 60 / TEMPO)
def menu(rng):
    score = Score(TEMPO)
    marimba = score.part(Patch.MARIMBA, 0, -0.15)
    flute = score.part(Patch.FLUTE, -0.5, 0.15)
    steel = score.part(Patch.STEEL_DRUM, -4, 0.35)
    backing = score.part(Patch.MARIMBA, -7, -0.4)
    guitar = score.part(Patch.GUITAR, -8, 0.45, legato=0.6)
    bass = score.part(Patch.BASS, -4.5)
    hands, shaker, kick = score.drums(-7), score.drums(-17, 0.3), score.drums(-12)

    marimba.play(0, THEME, roll=16)
    flute.play(8, THEME)
    backing.play(8, SECOND_VOICE)
    steel.play(8, ANSWERS, octave=-1)
    flute.play(16, BRIDGE, velocity=86)
    backing.accompany(16, BRIDGE_CHORDS, "1 5 8 10 . 8 5 8", "F3")
    marimba.play(24, THEME, roll=16)
    steel.play(24, SECOND_VOICE, roll=16)
    flute.play(24, ANSWERS, velocity=84)

    for bar in (0, 8, 24):
        guitar.accompany(bar, CHORDS, ". C . C . C C . | . C . C . C . C", "A3")
        bass.accompany(bar, CHORDS, "1 - . 3 5 - 3 . | 1 - . 5 8 - 5 >", "A1")
        hands.beat(bar, 8, CONGAS)
        kick.beat(bar, 8, {Drum.KICK: "x...x...|x..ox..."})
    guitar.accompany(16, BRIDGE_CHORDS, "C - - C - - . .", "A3", velocity=74)
    bass.accompany(16, BRIDGE_CHORDS, "1 - - 5 - - 1 .", "A1")
    hands.beat(
        16,
        8,
        {Drum.CLAVES: "o..o..o.|..o.o...", Drum.LOW_CONGA: "x.....o.", Drum.HIGH_BONGO: "..o..o.o"},
    )
    hands.beat(24, 7, {Drum.LOW_AGOGO: "o...o...", Drum.HIGH_AGOGO: "..o...oo|..o...o."})
    for bar in (7, 15, 23, 31):
        hands.beat(bar, 1, FILL)
    shaker.beat(0, BARS, {Drum.SHAKER: "x.oox.oox.oox.oo"})
    return score.render(rng)
