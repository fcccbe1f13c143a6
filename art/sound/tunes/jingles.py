"""The band's short calls: the wave alarm, fanfares, the four moods and the comics' stings."""

from ..cue import cue
from ..dsp import gate, mix, normal
from ..effects.voice import chatter, syllable
from ..score import Drum, Patch, Score


def _played(score, rng, seconds):
    """The score's sound with its ring-out faded by `seconds`."""
    fade = gate(seconds, 0.001, 0.6)[:, None]
    return normal(score.render(rng)[: len(fade)] * fade)


@cue("inne/wave/1", loudness=-16, gain=0.5)
def wave_alarm(rng):
    score = Score(140)
    call = "D4+A4 - . D4+A4 F4+C5 - G4+D5 - - - - - - - . ."
    score.part(Patch.BRASS, 0).play(0, call, velocity=100)
    score.part(Patch.TROMBONE, -4).play(0, "D3 - . D3 F3 - G3 - - - - - - - . .")
    score.drums(-2).beat(
        0,
        1,
        {
            Drum.LOW_TOM: "X..xx.X.....xoX.",
            Drum.MID_TOM: "x...x.X...xo....",
            Drum.KICK: "X.....X.......X.",
        },
    )
    return _played(score, rng, 2.5)


@cue("inne/highScore", loudness=-15)
def high_score(rng):
    """Brief, and on a bare fifth, because any of the moods may start under it a moment later."""
    score = Score(150)
    score.part(Patch.TRUMPET, 0).play(0, "G4 C5 G5+C5 - - - - - . . . . . . . .")
    score.part(Patch.BRASS, -5).play(0, ". C4+G4 - - . . . .")
    glitter = ". . C6 G6 C7 G6 C7 G6 C7 . . . . . . ."
    score.part(Patch.GLOCKENSPIEL, -5, 0.3).play(0, glitter)
    score.drums(-9).beat(0, 1, {Drum.LOW_TOM: "oxX.............", Drum.CRASH: ".x......"})
    return _played(score, rng, 2)


@cue("inne/mood/w0", loudness=-18)
def no_stars(rng):
    score = Score(100)
    score.part(Patch.CLARINET, 0).play(0, "G4 - F#4 - F4 - E4 Eb4 | - - - . . . . .")
    score.part(Patch.TUBA, -3).play(0, "Eb3 - D3 - Db3 - . C2 | - - - . . . . .")
    score.part(Patch.MARIMBA, -7).play(0.875, "C4+G3 - - . . . . .", roll=24)
    sigh = syllable(rng, 0.8, (520, 560, 440, 330), "auu", breath=0.3, tremble=0.035)
    return mix(_played(score, rng, 4), (2.9, 0.3 * sigh))


@cue("inne/mood/w1", loudness=-19, gain=0.4)
def one_star(rng):
    score = Score(132)
    score.part(Patch.MARIMBA, 0).play(0, "C5 . E5 G5 . E5 D5 G4 | C5+E5 - - . . . . .", roll=24)
    score.part(Patch.BASS, -4).play(0, "C2 - . E2 G2 - G1 - | C2 - - . . . . .")
    score.drums(-7).beat(0, 2, {Drum.HIGH_BONGO: "..x..xo.|.", Drum.LOW_CONGA: "x..o...x|X"})
    return _played(score, rng, 3.1)


@cue("inne/mood/w2", loudness=-17, gain=0.6)
def two_stars(rng):
    score = Score(140)
    tune = "C5 E5 G5 . A5 - G5 E5 | F5 A5 G5 B5 C6 - - -"
    score.part(Patch.FLUTE, 0, 0.2).play(0, tune)
    score.part(Patch.MARIMBA, -2, -0.3).play(0, tune, octave=-1, roll=24)
    score.part(Patch.GUITAR, -7, 0.4).play(
        0, ". C4+E4+G4 . C4+E4+G4 | C4+F4+A4 B3+D4+G4 C4+E4+G4 -"
    )
    score.part(Patch.BASS, -4).play(0, "C2 - . G2 A2 - E2 - | F2 - G2 - C2 - - -")
    score.drums(-6).beat(
        0, 2, {Drum.HIGH_CONGA: "..x..xx.|..xx....", Drum.LOW_CONGA: "x..o...x|x...X..."}
    )
    return mix(_played(score, rng, 4.2), (3, 0.3 * chatter(rng, [(620, "uu"), (820, "ua")], 0.17)))


@cue("inne/mood/w3", loudness=-15)
def three_stars(rng):
    """The title tune's opening, in triumph."""
    score = Score(150)
    tune = "G4 - E4 G4 - C5 - E5 | F5 - A5 F5 G5 - B5 - | C6 - - - . . . ."
    score.part(Patch.TRUMPET, -1, 0.15).play(0, tune)
    score.part(Patch.STEEL_DRUM, -3, -0.35).play(0, tune, roll=24)
    score.part(Patch.BRASS, -5).play(
        0, "C4+E4 . . C4+E4 . . E4+G4 . | F4+A4 - . F4+A4 G4+B4 - G4+D5 - | E4+G4+C5 - - - . . . ."
    )
    score.part(Patch.GLOCKENSPIEL, -9, 0.4).play(2, "C6 E6 G6 C7 G6 C7 . . . . . . . . . .")
    score.part(Patch.BASS, -4).play(
        0, "C2 - . E2 G2 - E2 - | F2 - . F2 G2 - G1 - | C2 - - - . . . ."
    )
    score.drums(-5).beat(
        0,
        3,
        {
            Drum.KICK: "X.x.|X.x.|X",
            Drum.CRASH: "o|.|x",
            Drum.HIGH_CONGA: "..xo..xx|..x.....|.",
            Drum.HIGH_BONGO: ".|........xoxoxxXX|.",
        },
    )
    cheer = chatter(rng, [(600, "uu"), (680, "uu"), (900, "ua"), (1020, "aa")], 0.16)
    return mix(_played(score, rng, 5.2), (3.9, 0.35 * cheer))


@cue("comics/1", loudness=-18)
def peaceful_morning(rng):
    score = Score(120)
    score.part(Patch.HARP, -3, -0.3, legato=1).play(0, "F3 C4 F4 A4 C5 F5 A5 - - - - - - - - -")
    score.part(Patch.FLUTE, 0, 0.2).play(0, ". C5 A4 C5 F5 - A5 - - - - .", velocity=80)
    return _played(score, rng, 2.6)


@cue("comics/2", loudness=-16)
def happy_ending(rng):
    score = Score(140)
    tune = "Bb4 D5 F5 C5 E5 G5 | F5+A5 - - . . ."
    score.part(Patch.STEEL_DRUM, -2, -0.3).play(0, tune, roll=24)
    score.part(Patch.FLUTE, -1, 0.3).play(0, tune)
    score.part(Patch.STRINGS, -6).play(0, "Bb3+D4+F4 C4+E4+G4 | C4+F4+A4 .")
    score.part(Patch.BASS, -4).play(0, "Bb1 C2 | F2 .")
    score.drums(-8).beat(
        0, 2, {Drum.HIGH_CONGA: "x..x..x.xoxx|.", Drum.LOW_CONGA: "xx|X", Drum.CRASH: ".|o"}
    )
    return _played(score, rng, 3.4)


@cue("comics/3", loudness=-17)
def thieves_flee(rng):
    score = Score(150)
    score.part(Patch.XYLOPHONE, 0, 0.2).play(0, "A5 F5 G#5 E5 G5 Eb5 F#5 D5 F5 D5 A4 F4 D4 . . .")
    score.part(Patch.BASSOON, -2, -0.2, legato=0.6).play(0, "D3 A2 C3 G2 Bb2 A2 D2 .")
    score.drums(-6).beat(
        0,
        1,
        {
            Drum.HIGH_BONGO: "x.x.x.x.x.x.....",
            Drum.LOW_BONGO: ".o.o.o.o.o.o....",
            Drum.LOW_TOM: "...X",
        },
    )
    return mix(
        _played(score, rng, 2.1),
        (0.5, 0.25 * chatter(rng, [(1100, "ai"), (1000, "ai"), (880, "ai")], 0.2)),
    )
