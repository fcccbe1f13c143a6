"""The game's face: logo, icon, splash, start page, news, credits and loading pictures."""
import random

from art.common.paths import PACKAGED
from art.pictures import files, scenery
from art.pictures.cast import figure, fitted, ground_shadow, standing
from art.pictures.catalogue import save
from art.pictures.lettering import words
from art.pictures.motifs import arrow, bunch, dust, flower, sprig
from art.pictures.props import confetti, hoard, looter, speed_lines, spotlight
from art.pictures.style import (
    BLUE, CREAM, DARK_WOOD, GREEN, LEAF, ORANGE, PINK, PURPLE, WOOD, YELLOW, frame, glow, hollow,
    plank, ribbon, ring, solid,
)
from art.pictures.svg import arc, at, box, circle, fill, linear, polar, rounded, shadowed, stroke


def _logo():
    """440 by 240."""
    foliage = (
        sprig(96, 140, 90, -165, 30)
        + sprig(344, 140, 90, -15, 30)
        + sprig(210, 120, 100, -94, 30, 5)
        + sprig(170, 170, 62, 130, 36)
        + sprig(270, 170, 62, 50, 36)
    )
    board = at(
        220, 140, plank(-176, -2, 352, 54, WOOD, 4) + plank(-192, -52, 384, 56, WOOD, 9), turn=-3
    )
    name = at(220, 138, words("Quorvex", 0, 0, 104, YELLOW, 400, 14, 3, 8, CREAM.mid, -1), turn=-3)
    return shadowed(
        foliage
        + fitted("hammer/1", 240, 112, 250, 50)
        + board
        + name
        + at(136, 62, bunch(), 0.76, -12)
        + at(348, 190, flower(), 0.4),
        4,
        2.5,
    )


def _start_page():
    """Cropped to cover the screen: a 4:3 one shows x 240 to 1680 only and a 20:9 one rows 108 to
    972 only, so every figure stands inside both. The play button covers the very middle."""
    picture = scenery.clearing(1920, 1080, horizon=0.6, seed=7, sun=(0.5, 0.52))
    picture += (
        at(40, 830, scenery.palm(lean=24, line=0.7, fruit=True), 3.6)
        + scenery.bush(50, 820, 70, LEAF, random.Random(1), 2.5)
        + at(1960, 1000, scenery.palm(lean=14, line=0.5), 7.6, flip=True)
    )
    picture += (
        figure("thief/parachute", 745, 545, 17, turn=-9)
        + speed_lines(908, 272, 104, 24, -12)
        + figure("thief/rocket", 1005, 250, 15, turn=-12)
    )
    picture += (
        standing("gorilla/roar", 420, 780, 25)
        + ground_shadow(710, 737, 90)
        + figure("thief/bike", 705, 707, 20)
    )
    picture += (
        hoard(1075, 915, 300)
        + standing("thief/helmet", 515, 945, 30)
        + standing("thief/sneak", 800, 935, 29)
    )
    return (
        picture
        + standing("ready", 1475, 945, 42)
        + scenery.undergrowth(1920, 1080, 270, bloom=False)
    )


def _splash():
    palms = (
        at(20, 640, scenery.palm(line=0.6, fruit=True), 4.6)
        + at(1260, 640, scenery.palm(line=0.6, fruit=True), 4.6, flip=True)
    )
    return (
        scenery.clearing(1280, 720, horizon=0.76, seed=3, sun=(0.5, 0.6))
        + palms
        + fill(
            box(0, 640, 1280, 80),
            linear((0, "#0c3818", 0), (0.65, "#0c3818", 0.85), (1, "#0c3818", 0.95)),
        )
        + hoard(640, 650, 170, 3)
        + scenery.undergrowth(1280, 720, 230)
    )


def _engine_mark():
    """A cube in an orbit, 480 by 360."""
    corners = [polar(84, -90 + i * 60) for i in range(6)]
    faces = "".join(
        solid(
            rounded([(0, 0), *(corners[(first + i) % 6] for i in range(3))], 7),
            tone,
            3,
            4,
            ink="#000000",
        )
        for first, tone in ((5, YELLOW), (1, ORANGE), (3, GREEN))
    )
    orbit = [
        at(
            0,
            0,
            stroke(arc(136, start, start + 180, squash=0.3), "#000", 16)
            + stroke(arc(136, start - 4, start + 184, squash=0.3), "#bfeaff", 7),
            turn=-16,
        )
        for start in (180, 0)
    ]
    mark = orbit[0] + faces + orbit[1] + solid(circle(112, -12, 13), BLUE, 3, 2, ink="#000000")
    return (
        fill(box(0, 0, 480, 360), "#000")
        + at(240, 130, mark)
        + words("Quorvex", 240, 266, 58, line=0)
        + words("3D ENGINE", 240, 316, 22, BLUE, line=0, spacing=26)
    )


def _portrait(size):
    """The heroine's head and hammer in a square."""
    return spotlight(size, size, BLUE) + figure("ready", size * 0.56, size * 1.4, size * 0.112)


def _icon():
    tile = frame(14, 14, 484, 484, _portrait(512), 20, 120, line=8)
    return tile + sprig(110, 400, 96, 135, 44) + at(118, 392, bunch(), 1.6, 8)


def _credits():
    medallion = (
        sprig(-30, 10, 80, -175, 32)
        + sprig(30, 10, 80, -5, 32)
        + ring(72, 9)
        + hollow(circle(0, 0, 63), inside=at(-66, -66, _portrait(132)))
    )
    return (
        fill(box(0, 0, 256, 192), "#000")
        + at(128, 80, medallion)
        + at(128, 154, ribbon(178, 40, sag=6))
        + words("Quorvex", 128, 148, 37, YELLOW, 164, 14)
    )


def _loading():
    chase = (
        glow(260, 150, 240, "#2f8a34", 0.75, 0.58)
        + at(262, 232, dust(1), 0.36)
        + at(296, 238, dust(2), 0.24)
        + speed_lines(340, 170, 80, 26)
    )
    return (
        chase
        + figure("wind-up", 180, 246, 14)
        + looter(386, 246, 16)
        + words("Loading...", 260, 288, 50, YELLOW, bounce=3)
    )


def _news():
    pointers = "".join(
        at(
            320,
            672,
            at(0, 0, arrow([(112, 0), (130, 0), (150, 0)], 44, PINK, 4), turn=turn),
            squash=0.55,
        )
        for turn in (0, 180)
    )
    inside = (
        spotlight(1024, 768, PURPLE, (0.3, 0.5))
        + confetti(1024, 768, 90, 8)
        + pointers
        + standing("toy", 336, 680, 33)
    )
    inside += (
        at(720, 186, ribbon(400, 92, sag=12))
        + words("New hammer!", 720, 172, 62, CREAM, 370, 18)
    )
    inside += (
        words("Toy Hammer", 730, 306, 80, YELLOW, 480, bounce=3)
        + plank(520, 372, 420, 200, DARK_WOOD, 3)
    )
    inside += "".join(
        words(line, 730, 418 + i * 52, 38)
        for i, line in enumerate(("Its arrows show", "which way the", "thieves are coming!"))
    )
    inside += (
        words("Now in the store", 748, 648, 48, GREEN, 380)
        + scenery.undergrowth(1024, 768, 150)
    )
    return fill(box(0, 0, 1024, 768), "#000") + frame(4, 4, 1016, 760, inside, 18, 30)


def bake():
    save("start page/logo", _logo())
    save("start page/mainTlo", _start_page())
    save("news/latestNews", _news())
    save("credits page/credits", _credits())
    files.draw(PACKAGED / "splash.jpg", _splash(), (1280, 720), (1600, 900))
    files.draw(PACKAGED / "splash-logo.png", _logo(), (440, 240), (704, 384))
    files.draw(PACKAGED / "engine-logo.jpg", _engine_mark(), (480, 360))
    files.draw(PACKAGED / "icon.png", _icon(), (512, 512), (256, 256))
    files.draw(PACKAGED / "loading.atf", _loading(), (520, 324))
