"""The two wordless stories, and the two-scene strips that explain the strikes."""
from art.pictures import scenery, strikes
from art.pictures.cast import figure, ground_shadow, standing
from art.pictures.catalogue import save, size_of
from art.pictures.lettering import words
from art.pictures.motifs import banana, bunch, burst, dust, hand, star, tornado
from art.pictures.props import (
    bunting, confetti, dazed, firework, hoard, impact, looter, speech, speed_lines, spotlight,
    swoosh,
)
from art.pictures.scenery import AFTERNOON, NIGHT, clearing
from art.pictures.style import (
    BLUE, CREAM, ICE, INK, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW, glow, inked, solid, sparkle,
)
from art.pictures.svg import arc, at, box, clip, ellipse, fade, fill, stroke


def _panel(width, height, scene):
    window = box(7, 7, width - 14, height - 14, 6)
    return (
        solid(box(2, 2, width - 4, height - 4, 10), CREAM, 1.5, 0)
        + clip(window, scene)
        + stroke(window, INK, 2.5)
    )


# The raid. Each scene takes its panel's size.


def _nap(w, h):
    snores = "".join(
        words("z", x, y, size, line=11)
        for x, y, size in ((112, 92, 18), (128, 72, 25), (150, 48, 33))
    )
    return (
        clearing(w, h, seed=2)
        + at(18, 214, scenery.palm(fruit=True), 1.45)
        + hoard(174, 212, 118)
        + standing("asleep", 78, 232, 12.5)
        + snores
    )


def _plot(w, h):
    gang = (
        figure("gorilla/roar", 104, 226, 10.5)
        + figure("thief/helmet", 48, 262, 15)
        + figure("thief/sneak", 142, 268, 17)
    )
    return (
        clearing(w, h, AFTERNOON, 0.7, 5)
        + gang
        + scenery.undergrowth(w, h + 14, 76)
        + speech(160, 44, 34, (-26, 46), at(0, 0, bunch(), 0.44))
    )


def _raid(w, h):
    air = (
        speed_lines(30, 80, 30, 9, -10)
        + figure("thief/rocket", 66, 74, 6.2, turn=-10)
        + figure("thief/parachute", 256, 112, 7.5, turn=8)
    )
    brute = standing("gorilla/carry", 156, 226, 8.4) + hoard(156, 98, 96, 2)
    trail = at(22, 258, dust(1), 0.36) + at(140, 268, banana(), 0.26, 30)
    return (
        clearing(w, h, horizon=0.55, seed=6)
        + air
        + brute
        + trail
        + looter(68, 274, 12)
        + looter(238, 280, 13.5)
    )


def _loss(w, h):
    gone = (
        stroke("M26,222Q34,150 82,140Q130,150 138,222Q82,236 26,222Z", "#fff", 3, 1, "7 8")
        + at(82, 208, banana(), 0.34, 20)
    )
    far = looter(40, 148, 4, True) + looter(76, 142, 3, True)
    return (
        clearing(w, h, horizon=0.5, seed=8)
        + far
        + gone
        + at(208, 120, burst(12, YELLOW, line=1), 2.1)
        + standing("shocked", 208, 268, 19)
        + words("?!", 84, 70, 60, RED, bounce=8, halo="#fff")
    )


def _fury(w, h):
    steam = "".join(
        at(x, y, dust(i, line=3), size)
        for i, (x, y, size) in enumerate(
            ((26, 66, 0.36), (40, 92, 0.2), (170, 62, 0.36), (158, 88, 0.2))
        )
    )
    return spotlight(w, h, RED) + steam + figure("furious", 96, 318, 25)


def _to_arms(w, h):
    return (
        spotlight(w, h, ORANGE)
        + glow(130, 110, 130, YELLOW.light)
        + figure("ready", 168, 236, 13.2)
        + sparkle(46, 40, 16)
        + sparkle(150, 34, 11)
        + sparkle(226, 70, 9)
    )


# The victory


def _last_blow(w, h):
    return (
        spotlight(w, h, ORANGE, (0.55, 0.7))
        + impact(176, 124, 62, RED)
        + figure("strike", 68, 130, 9.4)
        + speed_lines(250, 88, 50, 12, -28)
        + figure("thief/flung", 268, 92, 9, turn=48)
    )


def _beaten(w, h):
    gang = (
        dazed("gorilla/dizzy", 286, 216, 10, True)
        + dazed("thief/dizzy", 208, 250, 11.5, True)
        + dazed("thief/dizzy", 364, 252, 11.5)
    )
    return clearing(w, h, AFTERNOON, 0.56, 9) + gang + standing("ready", 122, 240, 12.6)


def _triumph(w, h):
    return (
        clearing(w, h, AFTERNOON, 0.76, 4, (0.55, 0.5))
        + hoard(168, 356, 290, 6)
        + figure("cheer", 186, 236, 13.4)
        + confetti(w, 250, 40, 4.5)
        + sparkle(70, 290, 12)
        + sparkle(268, 280, 14)
    )


def _feast(w, h):
    night = (
        clearing(w, h, NIGHT, 0.62, 3, (0.14, 0.44))
        + firework(250, 62, 38, PINK)
        + firework(350, 70, 28, TEAL)
        + bunting((0, 10), (w, 8), 16, 14, 20)
        + glow(210, 210, 230, "#ffc860", 0.75, 0.5)
    )
    guests = (
        standing("gorilla/guest", 330, 222, 9, True)
        + hoard(110, 204, 120)
        + standing("feast", 208, 246, 13)
        + at(160, 152, banana(), 0.42, -30)
    )
    return (
        night
        + guests
        + standing("thief/guest", 62, 252, 11.5)
        + at(96, 208, banana(), 0.3)
        + standing("thief/guest", 366, 258, 10, True)
        + at(292, 228, bunch(), 0.42)
        + at(284, 100, banana(), 0.4, 10)
    )


_STORIES = {
    1: (_nap, _plot, _raid, _loss, _fury, _to_arms),
    2: (_last_blow, _beaten, _triumph, _feast),
}


# The strikes. Each gives its two scenes, 512 by 256.


def _prompt(strike, verb, held=False):
    """The strike's button under a finger."""
    charge = inked(arc(46, -90, 190), YELLOW.mid, 7, 2.4) if held else ""
    return (
        at(
            72,
            72,
            glow(0, 0, 66, "#ffffff")
            + at(0, 0, strikes.button(strike), 0.84)
            + charge
            + at(12, 14, hand(), 0.5, -24),
        )
        + words(verb, 72, 168, 30, YELLOW, line=11)
    )


def _flung(x, y, unit, turn):
    return (
        figure("thief/flung", x, y, unit, turn < 0, turn)
        + at(x + turn * 0.2, y + 6, star(line=7), 0.17, turn)
    )


def _standard():
    before = (
        _prompt("standard", "Hold", True)
        + glow(186, 74, 70, YELLOW.light)
        + standing("wind-up", 256, 234, 12.5)
        + standing("thief/sneak", 436, 232, 13, True)
    )
    after = (
        swoosh((130, 24), (300, 10), (300, 170), 56)
        + impact(258, 222, 106)
        + standing("strike", 124, 232, 12.5)
        + _flung(400, 140, 12, 50)
        + words("Release!", 96, 36, 30, YELLOW, line=11)
    )
    return before, after


def _forward():
    before = (
        _prompt("forward", "Tap")
        + standing("wind-up", 236, 234, 12)
        + "".join(
            standing("thief/sneak", x, y, unit, True)
            for x, y, unit in ((468, 190, 8.5), (420, 210, 10), (366, 234, 11.5))
        )
    )
    waves = "".join(
        at(x, 196, fade(opacity, strikes.wave(0, 44)), size)
        for x, size, opacity in ((262, 0.7, 0.6), (304, 0.9, 0.8), (352, 1.15, 1))
    )
    after = (
        glow(340, 196, 120, BLUE.light, 0.9, 0.5)
        + impact(192, 226, 66, BLUE)
        + standing("strike", 76, 234, 10.8)
        + waves
        + speed_lines(470, 238, 220, 3)
        + _flung(330, 112, 9, -30)
        + _flung(420, 128, 10, 35)
        + _flung(446, 208, 9, 55)
    )
    return before, after


def _combo():
    before = (
        _prompt("combo", "Tap")
        + standing("thief/sneak", 170, 236, 11)
        + standing("ready", 316, 230, 12)
        + standing("thief/helmet", 448, 236, 11, True)
    )
    blows = "".join(
        impact(x, y, 66, PURPLE) + words(str(i + 1), x, y - 18, 34, line=11)
        for i, (x, y) in enumerate(((400, 184), (112, 184), (362, 232), (150, 232)))
    )
    after = (
        blows
        + swoosh((120, 130), (250, -60), (400, 130), 40)
        + standing("cheer", 262, 222, 10.5)
        + _flung(70, 112, 9.5, -35)
        + _flung(446, 112, 9.5, 35)
    )
    return before, after


def _central():
    ring = (
        (176, 232, 10.5, False),
        (430, 232, 10.5, True),
        (212, 186, 7.5, False),
        (400, 184, 7.5, True),
    )
    before = (
        _prompt("center", "Tap")
        + "".join(standing("thief/sneak", *thief) for thief in reversed(ring))
        + ground_shadow(304, 220, 36)
        + speed_lines(304, 180, 36, 18, -90)
        + figure("leap", 306, 176, 9.2)
    )
    after = (
        stroke(ellipse(256, 202, 226, 42) + ellipse(256, 202, 186, 35), "#fff", 4, 0.8)
        + impact(256, 202, 144)
        + figure("strike", 196, 214, 10.5)
        + "".join(
            _flung(*thief)
            for thief in (
                (84, 170, 10, -48),
                (150, 100, 8.5, -24),
                (366, 100, 8.5, 24),
                (432, 170, 10, 48),
            )
        )
    )
    return before, after


def _twirl():
    before = (
        _prompt("twirl", "Tap")
        + glow(172, 80, 66, RED.light)
        + standing("wind-up", 240, 234, 12)
        + standing("thief/helmet", 452, 204, 9.5, True)
        + standing("thief/sneak", 396, 236, 12, True)
    )
    gusts = "".join(
        stroke(arc(radius, 10, 170, 340, y, 0.26), "#fff", 3.5, 0.9)
        for radius, y in ((126, 66), (100, 122), (70, 176))
    )
    after = (
        impact(200, 226, 60, TEAL)
        + standing("strike", 84, 234, 10.8)
        + at(316, 228, dust(1, line=2), 0.56)
        + at(384, 228, dust(2, line=2), 0.46)
        + at(340, 128, tornado(ICE, 1.5), 2.3)
        + gusts
        + _flung(240, 110, 8.5, -50)
        + _flung(428, 150, 9, 60)
        + _flung(338, 78, 7.5, 20)
    )
    return before, after


_LESSONS = {
    "standard": _standard,
    "forward": _forward,
    "combo": _combo,
    "central": _central,
    "twirl": _twirl,
}


def bake():
    for story, scenes in _STORIES.items():
        for number, scene in enumerate(scenes, 1):
            name = f"comic/storys/{story}/{number}"
            save(name, _panel(*size_of(name), scene(*size_of(name))))
    for seed, (name, lesson) in enumerate(_LESSONS.items()):
        backdrop = clearing(512, 256, horizon=0.58, seed=seed, sun=(0.6, 0.3))
        strip = "".join(
            at(0, 256 * i, _panel(512, 256, backdrop + scene)) for i, scene in enumerate(lesson())
        )
        save(f"comic/atacks/{name}", fill(box(0, 0, 512, 512), "#000") + strip)
