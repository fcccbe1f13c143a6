"""Day: a scampering chase in G, with a flute section in E minor and a break for the drums."""

from ..cue import cue
from ..score import Drum, Patch, Score

TEMPO, BARS = 128, 40

CHORDS = "G G F C G G D7 G"
THEME = """
    G4 . B4 D5 . D5 E5 D5 | G5 . D5 . B4 C5 D5 . | F5 . F5 E5 . C5 A4 C5 | E5 - D5 C5 . G4 A4 . |
    G4 . B4 D5 . D5 E5 D5 | G5 . B5 . A5 G5 E5 D5 | F#5 . A5 F#5 . D5 C5 A4 | G4 . G5 . G4 . . .
"""
COUNTER = """
    D5 - - - - - . . | . . G5 A5 B5 - G5 - | A5 - - - - - . . | . . G5 A5 G5 - E5 - |
    D5 - - - - - . . | . . G5 A5 B5 - D6 - | C6 - - - A5 - F#5 - | G5 - - - . . . .
"""

SECOND_CHORDS = "Em C G D Em C Am D7"
SECOND = """
    B5 - - G5 - - E5 F#5 | G5 - E5 - C5 - . E5 | D5 - - G5 - - B5 - | A5 - - - . F#5 G5 A5 |
    B5 - - G5 - - E5 G5 | C6 - B5 - G5 - E5 - | A5 - C6 A5 - E5 G5 - | F#5 - A5 - D5 - . .
"""

BREAK_CHORDS = "Em Em Em Em C C D D7"
CALLS = """
    E4 E4 G4 E4 A4 . G4 . | . | E4 E4 G4 A4 Bb4 B4 D5 . | . |
    C5 C5 E5 C5 G5 . E5 . | . | D5 . F#5 . A5 . F#5 . | D5 D5 C5 C5 A4 A4 F#4 F#4
"""
REPLIES = ". | . . B5 . A5 G5 E5 . | . | . . E6 . D6 B5 E6 . | . | . . C6 . A5 G5 E5 . | . | ."

CONGAS = {
    Drum.LOW_CONGA: "x.....x.........|x.....x.......o.",
    Drum.SLAP_CONGA: "....X.......X...",
    Drum.HIGH_CONGA: "..o......ox...xo|..o.....x.xo....",
    Drum.HIGH_BONGO: "...o...o...o....",
}
TOMS = {
    Drum.LOW_TOM: "X..x..x.X.......",
    Drum.MID_TOM: "....o.....x.x...|..........xo..x.",
    Drum.HIGH_TOM: ".|........o...xo..",
}
FILL = {Drum.HIGH_BLOCK: "........x.xo....", Drum.LOW_BLOCK: "............x.xo"}


@cue("menu/level", loudness=-23, gain=2, loop=BARS * 4 * 60 / TEMPO)
def day(rng):
    score = Score(TEMPO)
    marimba = score.part(Patch.MARIMBA, 0, -0.15)
    flute = score.part(Patch.FLUTE, -1.5, 0.2, legato=0.86)
    xylophone = score.part(Patch.XYLOPHONE, -7, 0.35)
    backing = score.part(Patch.MARIMBA, -8, -0.45)
    plucks = score.part(Patch.PIZZICATO, -9, 0.4)
    bass = score.part(Patch.BASS, -4.5, legato=0.8)
    hands, shaker, low = score.drums(-5.5), score.drums(-17, -0.3), score.drums(-9)

    for bar in (0, 8, 32):
        marimba.play(bar, THEME)
        plucks.accompany(bar, CHORDS, ". C . C . C . C | . C . C . . C .", "G3")
        bass.accompany(bar, CHORDS, "1 . . 1 5 . 8 5 | 1 . . 1 5 . 3 >", "C2")
        low.beat(bar, 8, {Drum.KICK: "x..ox..."})
    flute.play(8, COUNTER, velocity=80)
    flute.play(32, COUNTER, velocity=86)
    xylophone.play(32, THEME, octave=1, velocity=76)

    flute.play(16, SECOND)
    backing.accompany(16, SECOND_CHORDS, "1 . 5 8 . 5 10 . 8 . 5 8 . 5 10 8", "G3")
    bass.accompany(16, SECOND_CHORDS, "1 - . 5 - . 8 . | 1 - . 5 - . 1 >", "C2")
    low.beat(16, 8, {Drum.KICK: "x..o..x."})

    marimba.play(24, CALLS)
    xylophone.play(24, REPLIES)
    bass.accompany(24, BREAK_CHORDS, "1 . . 1 . . 1 . | 1 . . . . . L .", "C2")
    low.beat(24, 8, TOMS)
    hands.beat(
        24,
        8,
        {
            Drum.HIGH_CUICA: ".|o......o",
            Drum.LOW_CUICA: ".|.o......",
            Drum.CLAVES: "o..o..o.|..o.o...",
        },
    )

    for bar in (0, 8, 16, 32):
        hands.beat(bar, 8, CONGAS)
        hands.beat(bar + 7, 1, FILL)
        shaker.beat(bar, 8, {Drum.SHAKER: "xoXoxoXoxoXoxoXo"})
    return score.render(rng, wet=0.18)
