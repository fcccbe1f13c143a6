"""The thieves' cries, hops, flights and falls, and the heroine's battle calls."""

from ..cue import cue
from ..dsp import curve, gate, glide, mix, reverb, ring, whoosh
from .materials import WOOD, burst, debris, spring, thump, whistle
from .voice import chatter, syllable


def _outdoors(*layers):
    return reverb(mix(*layers), 0.35, 0.14)


@cue("m1", loudness=-19, gain=0.6)
def hi_yah(rng):
    return _outdoors(
        0.6 * syllable(rng, 0.13, (430, 540, 520), "ii", breath=0.35),
        (0.14, syllable(rng, 0.42, (480, 760, 720, 640, 420), "iaaaa", rasp=0.3)),
    )


@cue("m2", loudness=-19, gain=0.6)
def oo_oo_aah(rng):
    return _outdoors(
        0.65 * chatter(rng, [(440, "uu"), (520, "uo")], 0.14, breath=0.25),
        (0.29, syllable(rng, 0.38, (580, 880, 840, 560), "oaaa", rasp=0.35)),
    )


@cue("m3", loudness=-19, gain=0.6)
def wa_hoo(rng):
    return _outdoors(
        syllable(rng, 0.2, (340, 500, 540, 480), "uaa", rasp=0.2),
        (0.22, 0.8 * syllable(rng, 0.4, (600, 860, 800, 520), "ouuu", breath=0.25, tremble=0.03)),
    )


@cue("monkey/hit1", loudness=-19)
def shriek(rng):
    return _outdoors(
        syllable(
            rng, 0.36, (760, 1300, 1220, 1050, 700), "eiiae", throat=1.45, rasp=0.35, tremble=0.035
        )
    )


@cue("monkey/hit2", loudness=-19)
def yelps(rng):
    return _outdoors(
        chatter(rng, [(1080, "ai"), (960, "ai"), (800, "ae")], 0.125, throat=1.5, rasp=0.3)
    )


@cue("monkey/hit3", loudness=-19)
def wail(rng):
    return _outdoors(
        syllable(rng, 0.45, (520, 900, 780, 600, 400), "uaaou", rasp=0.25, tremble=0.06)
    )


@cue("monkey/hit4", loudness=-19)
def grunt_and_squeal(rng):
    return _outdoors(
        syllable(rng, 0.12, (330, 380, 250), "ou", throat=1.15, rasp=0.6, breath=0.3),
        (0.13, 0.8 * syllable(rng, 0.22, (700, 1150, 1400, 1150), "aii", throat=1.5, rasp=0.3)),
    )


@cue("monkey/jump1", loudness=-24)
def hop(rng):
    return mix(
        syllable(rng, 0.15, (380, 560, 640, 520), "uo", breath=0.25),
        0.3 * thump(130, 0.08),
        0.2 * spring(240, 0.2),
    )


@cue("monkey/jump2", loudness=-24)
def double_hop(rng):
    return mix(chatter(rng, [(520, "uu"), (700, "oa")], 0.11, breath=0.25), 0.3 * thump(150, 0.08))


@cue("monkey/mFallen", loudness=-20)
def landing(rng):
    return mix(
        0.6 * thump(90, 0.24, drive=4),
        0.9 * burst(rng, 0.18, 200, 2000),
        0.6 * ring(280, 0.16, WOOD),
        (0.02, 0.55 * syllable(rng, 0.15, (330, 260, 190), "ou", rasp=0.5, breath=0.5)),
        (0.15, 0.2 * thump(110, 0.13)),
        (0.04, 0.1 * debris(rng, 6, 0.2)),
    )


def _flight(rng, seconds, *pitches):
    air = whoosh(rng, 1.3 * glide(seconds, *pitches), 0.5) * gate(seconds, 0.03, seconds / 2)
    return _outdoors(whistle(rng, seconds, *pitches), 0.5 * air)


@cue("inne/fly/up", loudness=-25, gain=0.5)
def rising(rng):
    return _flight(rng, 0.75, 420, 800, 1150, 1380)


@cue("inne/fly/down", loudness=-23)
def falling(rng):
    return _flight(rng, 0.9, 1450, 1200, 820, 430)


@cue("inne/fly/fly", loudness=-19, gain=0.5)
def leap(rng):
    """The game plays this from 0.15 s to 0.65 s, so only a rustle comes before the push-off."""
    air = (
        whoosh(rng, glide(0.65, 300, 500, 1500, 1900, 1100, 500))
        * curve(0.65, 0.15, 0.4, 1, 0.8, 0.6, 0)
        * gate(0.65, 0.005, 0.05)
    )
    return mix(
        air,
        (0.155, 0.6 * spring(190, 0.42, rise=2.2)),
        (0.165, 0.5 * syllable(rng, 0.16, (420, 620, 700), "ua", breath=0.3)),
    )
