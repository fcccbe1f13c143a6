"""A cue is one sound file: how it is made and where it sits in the mix.

Loudness is given as the player hears it, after the gain that the game plays the file with:
ambience near -32 LUFS, level music near -23, and effects from -30 (coins) to -13 (a blast).
"""

import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

from art.common.paths import ASSETS

from . import master

# The highest peak as played, which leaves room for other sounds, and the highest in a file.
_PLAYED_CEILING = 0.7
_FILE_CEILING = 0.88


@dataclass(frozen=True)
class Cue:
    name: str  # the path under assets/music, without the extension
    make: Callable  # from a random generator to a signal
    loudness: float
    gain: float = 1
    loop: float = 0  # the length of a loop in seconds; 0 for a sound that is played once

    @property
    def path(self):
        return ASSETS / "music" / f"{self.name}.mp3"

    def render(self):
        """The bytes of the finished file."""
        sound = self.make(np.random.default_rng(zlib.crc32(self.name.encode())))
        loudness = self.loudness - 20 * np.log10(self.gain)
        ceiling = min(_FILE_CEILING, _PLAYED_CEILING / self.gain)
        if self.loop:
            return master.encode(
                master.finish_loop(sound, self.loop, loudness, ceiling), looped=True
            )
        return master.encode(master.finish_effect(sound, loudness, ceiling), looped=False)


def cue(name, loudness, gain=1, loop=0):
    """Turns a function that makes a signal into a Cue."""
    return lambda make: Cue(name, make, loudness, gain, loop)


def cues_of(*modules):
    return [
        value for module in modules for value in vars(module).values() if isinstance(value, Cue)
    ]
