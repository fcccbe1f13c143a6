"""Building blocks of synthesis.

A signal is a NumPy array at RATE: one column of samples, or two for stereo. Times are in seconds.
"""

import numpy as np
from scipy import signal as sig

RATE = 44100
TAU = 2 * np.pi
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return int(round(seconds * RATE))


def duration(sound):
    return len(sound) / RATE


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def db(decibels):
    return 10 ** (decibels / 20)


def key(name):
    """The MIDI key of a note such as "C4", "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def normal(sound):
    """The sound scaled to a peak of 1."""
    return sound / np.abs(sound).max()


# Envelopes and control curves


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *frequencies):
    """A path through evenly spaced frequencies, straight in pitch."""
    return np.exp(curve(seconds, *np.log(frequencies)))


def gate(seconds, attack, release):
    """Full level between a rounded attack and a rounded release."""
    t = clock(seconds)
    return np.sin(np.pi / 2 * np.minimum(np.minimum(t / attack, (seconds - t) / release), 1)) ** 2


def decay(seconds, attack=0.001):
    """A struck envelope that has died away after `seconds`."""
    return np.exp(-5.5 * clock(seconds) / seconds) * gate(seconds, attack, seconds / 5)


def cycles(frequency):
    """The phase in radians of an oscillator whose frequency changes by the sample."""
    return TAU * np.cumsum(frequency) / RATE


def wobble(seconds, rate, depth):
    """A factor that swings about 1; `rate` may be a curve."""
    return 1 + depth * np.sin(cycles(rate * np.ones(samples(seconds))))


def drift(rng, seconds, rate):
    """Smooth random movement of unit deviation, which ends where it began."""
    bins = max(2, int(rate * seconds))
    spectrum = np.concatenate([[0], rng.normal(size=bins) + 1j * rng.normal(size=bins)])
    movement = np.fft.irfft(spectrum, samples(seconds))
    return movement / movement.std()


# Sources


def tone(frequency, harmonics=(1,)):
    """An oscillator that follows a frequency curve, with the given strength of each harmonic."""
    phase = cycles(frequency)
    return sum(
        level * np.sin(n * phase) * (n * frequency < 16000) for n, level in enumerate(harmonics, 1)
    )


def noise(rng, seconds, low, high, tilt=0):
    """A band of noise that loops, sloping by `tilt` dB an octave, with peaks near 1."""
    count = samples(seconds)
    f = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    shape = db(tilt * np.log2(f / low)) / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6))
    band = np.fft.irfft(np.fft.rfft(rng.normal(size=count)) * shape, count)
    return 0.3 * band / band.std()


def whoosh(rng, centre, octaves=0.6):
    """Noise in a band that follows the frequency curve `centre`."""
    f, t, frames = sig.stft(rng.normal(size=len(centre)), RATE, nperseg=1024, noverlap=896)
    middle = np.interp(t * RATE, np.arange(len(centre)), centre)
    band = np.exp(-0.5 * (np.log2(np.maximum(f, 1)[:, None] / middle) / octaves) ** 2) / np.sqrt(
        middle
    )
    swept = sig.istft(frames * band, RATE, nperseg=1024, noverlap=896)[1][: len(centre)]
    return 0.3 * swept / swept.std()


def ring(frequency, seconds, modes):
    """A struck thing. A mode is (frequency ratio, level, share of the length it rings for)."""
    struck = np.zeros(samples(seconds))
    for ratio, level, share in modes:
        if frequency * ratio < 15000:
            length = seconds * share
            struck[: samples(length)] += (
                level * np.sin(TAU * frequency * ratio * clock(length)) * decay(length)
            )
    return normal(struck)


# Treatments


def lowpass(sound, cutoff, order=2):
    return sig.sosfilt(sig.butter(order, cutoff, "low", fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, cutoff, order=2):
    return sig.sosfilt(sig.butter(order, cutoff, "high", fs=RATE, output="sos"), sound, axis=0)


def resonate(sound, frequency, q):
    return sig.lfilter(*sig.iirpeak(frequency, q, fs=RATE), sound, axis=0)


def saturate(sound, drive):
    """Rounds the peaks off, which gives low sounds overtones that a small speaker can play."""
    return np.tanh(drive * normal(sound)) / np.tanh(drive)


def stereo(sound):
    return sound if sound.ndim == 2 else np.column_stack([sound, sound])


def pan(sound, position):
    """Places a sound from -1 (left) to 1 (right); `position` may be a curve."""
    angle = (np.asarray(position) + 1) * np.pi / 4
    return stereo(sound) * np.sqrt(2) * np.stack([np.cos(angle), np.sin(angle)], axis=-1)


def mix(*layers):
    """Sums layers in stereo. A layer is a sound, or (start time, sound)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros((max(samples(start) + len(sound) for start, sound in timed), 2))
    for start, sound in timed:
        total[samples(start) : samples(start) + len(sound)] += stereo(sound)
    return total


def reverb(sound, seconds, wet, brightness=5000):
    """Adds a space whose echo lasts `seconds`; the highs die first."""
    rng = np.random.default_rng(1)
    sides = []
    for _ in range(2):
        lows = noise(rng, seconds, 180, brightness / 3) * decay(seconds, 0.02)
        highs = noise(rng, seconds / 2, brightness / 3, brightness) * decay(seconds / 2, 0.01)
        lows[: len(highs)] += highs
        sides.append(lows / np.sqrt(np.sum(lows**2)))
    echo = sig.fftconvolve(stereo(sound), np.column_stack(sides), axes=0)
    return mix(sound, (0.012, 0.5 * wet * echo))


def fold(sound, seconds):
    """Makes a loop: whatever rings on past `seconds` is laid over the start."""
    count = samples(seconds)
    padded = np.pad(sound, ((0, -len(sound) % count), (0, 0)))
    return padded.reshape(-1, count, 2).sum(axis=0)
