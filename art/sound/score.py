"""Written music, played by FluidSynth.

Bars are separated by "|", and the steps of a bar share its length equally. In a melody a step is a
note ("F#5"), notes sounded together ("C5+E5"), a hold ("-") or a rest ("."). An accompaniment names
chord tones instead: 1, 3, 5, 8 (the octave), 10, L (the fifth below), C (the whole chord) and
> (a lead into the next chord's root). A drum step is one character: X, x, o (loud to soft) or ".".
"""

import subprocess
import tempfile
from dataclasses import dataclass, field
from enum import IntEnum
from itertools import cycle
from pathlib import Path

import mido
import numpy as np

from .dsp import RATE, db, highpass, key, mix, pan, reverb
from .master import average_loudness

_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_TICKS_PER_SECOND = 2000
_RING_OUT = 2.5
_CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
_STROKES = {"X": 108, "x": 84, "o": 58}


class Patch(IntEnum):
    CELESTA = 8
    GLOCKENSPIEL = 9
    MARIMBA = 12
    XYLOPHONE = 13
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    TRUMPET = 56
    TROMBONE = 57
    TUBA = 58
    BRASS = 61
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    PAN_FLUTE = 75
    KALIMBA = 108
    STEEL_DRUM = 114


class Drum(IntEnum):
    KICK = 36
    LOW_TOM = 41
    MID_TOM = 45
    HIGH_TOM = 48
    CRASH = 49
    HIGH_BONGO = 60
    LOW_BONGO = 61
    SLAP_CONGA = 62
    HIGH_CONGA = 63
    LOW_CONGA = 64
    HIGH_AGOGO = 67
    LOW_AGOGO = 68
    GUIRO = 73
    CLAVES = 75
    HIGH_BLOCK = 76
    LOW_BLOCK = 77
    HIGH_CUICA = 78
    LOW_CUICA = 79
    SHAKER = 82


def _parse_chord(symbol):
    """The root's pitch class and the intervals above it."""
    split = 2 if symbol[1:2] in ("#", "b") else 1
    return key(symbol[:split] + "0") % 12, _CHORDS[symbol[split:]]


def _spans(bars):
    """[start, length, step] of every sounded step, in bars."""
    spans = []
    for index, bar in enumerate(bars):
        steps = bar.split()
        for place, step in enumerate(steps):
            if step == "-":
                spans[-1][1] += 1 / len(steps)
            else:
                spans.append([index + place / len(steps), 1 / len(steps), step])
    return [span for span in spans if span[2] != "."]


@dataclass
class Part:
    """One player. `level` is in dB against the other parts, however loud the patch itself is."""

    patch: Patch | None  # None for drums
    level: float
    position: float
    legato: float
    notes: list = field(default_factory=list)  # (start, length, key, velocity), in bars

    def play(self, bar, melody, octave=0, velocity=92, roll=0):
        """With `roll`, long notes are struck that many times a bar, as mallet players do."""
        for start, length, step in _spans(melody.split("|")):
            strokes = round(length * roll) if length > 0.3 and roll else 1
            for stroke in range(strokes):
                for name in step.split("+"):
                    force = velocity * (0.72 if stroke else 1)
                    when = bar + start + stroke * length / strokes
                    self.notes.append((when, length / strokes, key(name) + 12 * octave, force))

    def accompany(self, bar, chords, pattern, lowest, velocity=84):
        """Repeats the pattern over one chord a bar, rooted in the octave from `lowest`."""
        harmony = [_parse_chord(symbol) for symbol in chords.split()]
        floor = key(lowest)

        def placed(pitch):
            return floor + (pitch - floor) % 12

        for start, length, step in _spans(
            [figure for figure, _ in zip(cycle(pattern.split("|")), harmony)]
        ):
            root, intervals = harmony[int(start)]
            if step == "C":
                keys = sorted(placed(root + interval) for interval in intervals)
            elif step == ">":
                keys = [placed(harmony[(int(start) + 1) % len(harmony)][0]) - 1]
            else:
                tones = {
                    "L": -5,
                    "1": 0,
                    "3": intervals[1],
                    "5": 7,
                    "8": 12,
                    "10": 12 + intervals[1],
                }
                keys = [placed(root) + tones[step]]
            for order, note in enumerate(keys):
                self.notes.append((bar + start + 0.003 * order, length, note, velocity))

    def beat(self, bar, bars, groove):
        """Repeats a groove, a pattern for each drum, for a number of bars."""
        for drum, pattern in groove.items():
            for index, steps in zip(range(bars), cycle(pattern.split("|"))):
                for place, stroke in enumerate(steps):
                    if stroke != ".":
                        self.notes.append(
                            (
                                bar + index + place / len(steps),
                                1 / len(steps),
                                drum,
                                _STROKES[stroke],
                            )
                        )


class Score:
    """`swing` delays every second quaver by that share of a beat."""

    def __init__(self, tempo, beats=4, swing=0):
        self.beats = beats
        self.beat_seconds = 60 / tempo
        self.swing = swing
        self.parts = []

    def part(self, patch, level, position=0, legato=0.92):
        self.parts.append(Part(patch, level, position, legato))
        return self.parts[-1]

    def drums(self, level, position=0):
        return self.part(None, level, position)

    def render(self, rng, room=1.3, wet=0.22):
        stems = []
        for part in self.parts:
            stem = _synthesise(self._perform(rng, part))
            stem = pan(stem * db(part.level - 24 - average_loudness(stem)), part.position)
            stems.append(stem)
        band = mix(*stems)
        # The sound font is mellow; a lift above 2 kHz brings out the mallets and the skins.
        return reverb(band + 0.9 * highpass(band, 2200, order=1), room, wet)

    def _seconds(self, bar):
        beat, within = divmod(bar * self.beats, 1)
        return (beat + np.interp(within, [0, 0.5, 1], [0, 0.5 + self.swing, 1])) * self.beat_seconds

    def _perform(self, rng, part):
        """The part as MIDI, played by hand: loosely timed, leaning on beats and into phrases."""
        channel = 9 if part.patch is None else 0
        events = []
        for start, length, note, velocity in part.notes:
            on = max(0, self._seconds(start) + rng.normal(0, 0.005))
            held = self._seconds(start + length) - self._seconds(start)
            accent = 4 * np.cos(2 * np.pi * start * self.beats) + 5 * np.sin(
                np.pi * (start % 4) / 4
            )
            force = int(np.clip(velocity + accent + rng.normal(0, 3.5), 1, 127))
            events += [(on, note, force), (on + max(0.02, held * part.legato - 0.01), note, 0)]
        track = mido.MidiTrack(
            [mido.Message("program_change", channel=channel, program=int(part.patch or 0))]
        )
        now = 0
        for seconds, note, force in sorted(events):
            tick = round(seconds * _TICKS_PER_SECOND)
            track.append(
                mido.Message(
                    "note_on", channel=channel, note=int(note), velocity=force, time=tick - now
                )
            )
            now = tick
        track.append(
            mido.Message(
                "control_change",
                channel=channel,
                control=123,
                time=int(_RING_OUT * _TICKS_PER_SECOND),
            )
        )
        return mido.MidiFile(ticks_per_beat=_TICKS_PER_SECOND // 2, tracks=[track])


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.save(source)
        options = f"-niq -R 0 -C 0 -g 0.5 -r {RATE} -T raw -O float".split()
        options += ["-o", "synth.dynamic-sample-loading=1"]
        subprocess.run(
            ["fluidsynth", *options, "-F", target, _SOUND_FONT, source],
            check=True,
            capture_output=True,
        )
        return np.fromfile(target, np.float32).reshape(-1, 2).astype(float)
