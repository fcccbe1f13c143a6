"""The five strike buttons and their store backgrounds, and the tutorial's pictures."""
from art.pictures import motifs
from art.pictures.buttons import save_centred
from art.pictures.catalogue import save
from art.pictures.lettering import words
from art.pictures.motifs import arrow, burst, curve, hammer, hand, sprig
from art.pictures.style import (
    BLUE, CREAM, GREEN, ICE, ORANGE, PURPLE, RED, TEAL, YELLOW, Tone, frame, gem, glow, inked, rays,
    ring, solid, sparkle,
)
from art.pictures.svg import arc, at, box, circle, ellipse, fill, radial, stroke


def wave(x, height):
    return solid(
        f"M{x},{-height}Q{x + height * 1.25},0 {x},{height}Q{x + height * 0.45},0 {x},{-height}Z",
        ICE,
        3.5,
        0,
    )


TONES = {"standard": RED, "forward": BLUE, "combo": PURPLE, "center": GREEN, "twirl": TEAL}
_EMBLEMS = {
    "standard": at(20, 22, burst(9, YELLOW, line=5), 0.62)
    + stroke(arc(46, -120, -62, -6, 4), "#fff", 4.5, 0.9)
    + at(-6, -2, hammer(), 0.88, 52),
    "forward": wave(25, 38) + wave(9, 28) + at(-20, 1, hammer(4.5), 0.74, 14),
    "combo": at(-14, -8, hammer(4.5), 0.74, -32)
    + at(19, 15, burst(9, ORANGE, line=5), 0.7)
    + words("x4", 17, 16, 44, line=12),
    "center": inked(ellipse(0, 24, 44, 17), CREAM.mid, 5, 3)
    + at(0, 21, burst(10, ORANGE, line=5, squash=0.6), 0.66)
    + at(0, -12, hammer(4.5), 0.72, 180),
    "twirl": at(0, 2, motifs.tornado(), 0.94) + sparkle(36, 16, 11) + sparkle(-33, 26, 8),
}


def button(strike):
    """A strike's button, 100 across and centred."""
    return (
        ring(46.5, 8, line=2.6)
        + at(0, -0.4, gem(38.5, TONES[strike]) + at(0, 0, _EMBLEMS[strike], 0.7))
    )


def _showcase(strike):
    """The store draws the button at (115, 102) of this."""
    tone = TONES[strike]
    stage = (
        fill(box(0, 0, 240, 206), radial(tone.light, tone.mid, tone.dark, radius=0.62))
        + rays(115, 102, 190, "#ffffff", 0.8, 12)
    )
    sparkles = sparkle(194, 46, 12) + sparkle(42, 150, 9) + sparkle(200, 142, 6)
    laurel = sprig(96, 126, 72, 165, 30) + sprig(134, 126, 72, 15, 30)
    return frame(16, 16, 208, 182, stage + sparkles + laurel, 3, 16, YELLOW, line=2)


def _swipe(x, turn, heading):
    """The finger at `x` on its track, with the arrow it is about to follow."""
    track = (
        arrow(curve((140, 52), (190, 50), (238, 70)), 20, YELLOW if heading > 0 else CREAM)
        + arrow(curve((140, 52), (90, 50), (42, 70)), 20, YELLOW if heading < 0 else CREAM)
    )
    touch = (
        glow(x, 102, 40, "#ffffff", 0.9)
        + stroke(circle(x, 102, 22), "#fff", 4)
        + stroke(circle(x, 102, 32), "#fff", 2, 0.6)
    )
    return track + solid(circle(140, 52, 10), ORANGE) + touch + at(x, 102, hand(), 1.25, turn)


def bake():
    for strike in TONES:
        save_centred(f"strike_btns/{strike}/{strike}", button(strike))
        save(f"strike_btns/{strike}/tlo", _showcase(strike))
    # The map adds this with the screen blend, where only its light parts show.
    slate = Tone("#4a4458", "#2c2838", "#18141f")
    save_centred(
        "strike_btns/disabled",
        ring(45, 7, slate)
        + solid(circle(0, 0, 37), slate, 1.5, 0)
        + at(0, -1, motifs.padlock(), 0.6),
    )

    save("tutorial/rotate1", _swipe(82, -16, 1))
    save("tutorial/rotate2", _swipe(190, -2, -1))
    save_centred(
        "tutorial/strike1", at(0, 0, button("standard"), 0.94) + at(13, 2, hand(), 0.42, -22)
    )
    held = (
        glow(0, 0, 50, YELLOW.light)
        + at(0, 0, button("standard"), 0.8)
        + inked(arc(43, -90, 200), YELLOW.mid, 5, 2)
    )
    save_centred(
        "tutorial/strike2", held + stroke(circle(0, 0, 11), "#fff", 3) + at(0, 0, hand(), 0.42, -22)
    )
