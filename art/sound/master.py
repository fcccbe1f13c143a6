"""Loudness, limiting, and the way to and from MP3."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage
from scipy import signal as sig
from scipy.io import wavfile

from .dsp import RATE, db, duration, fold, gate, highpass, lowpass, samples, stereo

# A loop is encoded with this much of its own end before it and of its own start after it.
_LEAD_IN = 2304
_LEAD_OUT = 1152


def _power(sound, window):
    """K-weighted power in a sliding window, a value every 10 ms."""
    # The weighting's shelf lifts the highs as the ear hears them, by 3 dB at 2 kHz and 4 dB from
    # 4 kHz up; its published coefficients are for 48 kHz, and close enough at this rate. The 50 Hz
    # high-pass below stands in for the weighting's low cut.
    shelved = sig.lfilter(
        [1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], stereo(sound), axis=0
    )
    power = np.pad(np.sum(highpass(shelved, 50) ** 2, axis=1), samples(window))
    return np.maximum(ndimage.uniform_filter1d(power, samples(window))[::441], 1e-12)


def _lufs(power):
    # The offset is part of the loudness scale's definition.
    return 10 * np.log10(power) - 0.691


def average_loudness(sound):
    """The loudness in LUFS of a long sound, its pauses left out."""
    power = _power(sound, 0.4)
    return _lufs(power[power > power.mean() / 10].mean())


def burst_loudness(sound):
    """The loudness in LUFS of the loudest fifth of a second."""
    return _lufs(_power(sound, 0.2).max())


def _limit(sound, ceiling, edges):
    """Ducks smoothly round every peak above the ceiling."""
    needed = np.minimum(1, ceiling / np.maximum(np.abs(sound).max(axis=1), 1e-9))
    width = samples(0.006) | 1
    gain = ndimage.minimum_filter1d(needed, 2 * width + 1, mode=edges)
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, width, mode=edges)
    return sound * gain[:, None]


def _clean(sound):
    """Takes out rumble and fizz."""
    padded = np.pad(stereo(sound), ((0, samples(0.2)), (0, 0)))
    return lowpass(highpass(padded, 35), 12000)


def finish_loop(sound, seconds, loudness, ceiling):
    loop = fold(_clean(sound), seconds)
    return _limit(loop * db(loudness - average_loudness(loop)), ceiling, "wrap")


def finish_effect(sound, loudness, ceiling):
    """Cuts the silence from both ends, since many effects block their successor until they end."""
    sound = _clean(sound)
    level = np.abs(sound).max(axis=1) / np.abs(sound).max()
    sound = sound[np.flatnonzero(level > db(-40))[0] : np.flatnonzero(level > db(-46))[-1]]
    sound = sound * gate(duration(sound), 0.0005, min(0.15, duration(sound) / 6))[:, None]
    return _limit(sound * db(loudness - burst_loudness(sound)), ceiling, "nearest")


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


def _hide_leads(mp3):
    """Adds the leads to the delay and padding in LAME's header, for the decoder to drop."""
    tag = mp3.index(b"LAME")
    delay, padding = divmod(int.from_bytes(mp3[tag + 21 : tag + 24], "big"), 4096)
    mp3[tag + 21 : tag + 24] = ((delay + _LEAD_IN) * 4096 + padding + _LEAD_OUT).to_bytes(3, "big")
    mp3[tag + 34 : tag + 36] = _crc16(mp3[: tag + 34]).to_bytes(2, "big")


def encode(sound, looped):
    """The bytes of an MP3 file. A loop is continued past both edges, lest it ring at the seam."""
    if looped:
        sound = np.concatenate([sound[-_LEAD_IN:], sound, sound[:_LEAD_OUT]])
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        wavfile.write(source, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(
            ["lame", "--quiet", "--noreplaygain", "-V", "3", "--resample", "44.1", source, target],
            check=True,
        )
        mp3 = bytearray(target.read_bytes())
    if looped:
        _hide_leads(mp3)
    return bytes(mp3)


def decode(path):
    """The samples of an MP3 file, from the decoder that the game uses."""
    command = ["mpg123", "--quiet", "--gapless", "--stereo", "--encoding", "f32", "--stdout", path]
    raw = subprocess.run(command, check=True, capture_output=True).stdout
    return np.frombuffer(raw, np.float32).reshape(-1, 2).astype(float)
