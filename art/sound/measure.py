"""Measures the baked sounds and draws a sheet of spectrograms for each family.

Run as `python3 -m art.sound.measure [FAMILY...]`; the sheets go to build-art/sound/.
"""

import sys

import numpy as np
from matplotlib.figure import Figure
from scipy import signal as sig

from art.common.paths import WORK, writable

from . import master
from .catalogue import FAMILIES
from .dsp import RATE, duration, samples


def _seam(loop):
    """How sharply the wave bends at the seam, against the sharpest nearby. Above 1 is a click."""
    reach = samples(0.02)
    bends = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), 2, axis=0)).max(axis=1)
    across = [reach - 2, reach - 1]
    return bends[across].max() / np.delete(bends, across).max()


def _describe(cue, played):
    level = np.abs(played).max(axis=1)
    line = f"{cue.name:22}{duration(played):6.2f} s  peak {level.max():.2f}  "
    if cue.loop:
        line += f"{master.average_loudness(played):.1f} LUFS  seam {_seam(played):.2f}  "
        return line + f"{len(played) - samples(cue.loop):+} samples"
    silence = np.argmax(level > level.max() / 100) / RATE
    return line + f"{master.burst_loudness(played):.1f} LUFS  starts after {1000 * silence:.1f} ms"


def _draw(axes, cue, played):
    mono = played.mean(axis=1) / np.abs(played).max()
    window = 2048 if cue.loop else 512
    hop = int(np.clip(len(mono) // 1200, 32, window))
    f, t, frames = sig.stft(mono, RATE, nperseg=window, noverlap=window - hop)
    rows = np.geomspace(60, 16000, 260)
    picture = 20 * np.log10(np.abs(frames[np.searchsorted(f, rows)]) + 1e-9)
    axes.imshow(
        picture,
        origin="lower",
        aspect="auto",
        extent=(0, t[-1], 0, len(rows)),
        vmin=-80,
        vmax=-15,
        cmap="magma",
    )
    axes.set_yticks(np.searchsorted(rows, [100, 1000, 10000]), ["100", "1k", "10k"])
    envelope = np.abs(mono[: len(mono) // hop * hop]).reshape(-1, hop).max(axis=1)
    axes.plot(t[: len(envelope)], 50 * envelope, color="cyan", linewidth=0.5)
    axes.set_title(cue.name, fontsize=9)


def main(families):
    for family in families or FAMILIES:
        cues = FAMILIES[family]
        columns = 1 + len(cues) // 5
        figure = Figure(figsize=(18, 11), layout="constrained")
        for index, cue in enumerate(cues, 1):
            played = cue.gain * master.decode(cue.path)
            print(_describe(cue, played))
            _draw(figure.add_subplot(-(-len(cues) // columns), columns, index), cue, played)
        figure.savefig(writable(WORK / "sound" / f"{family}.png"))


if __name__ == "__main__":
    main(sys.argv[1:])
