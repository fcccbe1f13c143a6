"""The flat pictures that the 3D scene shows on billboards and ground planes."""
import random

from art.common.paths import ASSETS, DEVICE, PACKAGED
from art.pictures import files
from art.pictures.effects import snail
from art.pictures.lettering import words
from art.pictures.motifs import banana, burst, coin, dust, snowflake, star
from art.pictures.style import (
    BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW, glow, inked, solid,
    sparkle,
)
from art.pictures.svg import (
    at, box, circle, ellipse, fade, fill, linear, polar, polygon, polyline, puff, radial, rounded,
    star_points, stroke,
)

_WORLD = ASSETS / "Assets"
_PARTICLES = _WORLD / "parciples"


def _square(path, drawing, pixels):
    files.draw(path, at(50, 50, drawing), (100, 100), (pixels, pixels))


def _crater():
    rng = random.Random(4)
    picture = glow(0, 0, 44, "#2c1608", 0.7)
    for i in range(11):
        heading, reach = i * 360 / 11 + rng.uniform(-8, 8), rng.uniform(36, 49)
        spine = [(reach * step / 6, rng.uniform(-2.6, 2.6)) for step in range(1, 7)]
        crack = polygon(
            [(x, y - (5 - n) * 0.4) for n, (x, y) in enumerate(spine)]
            + [(x, y + (5 - n) * 0.4) for n, (x, y) in enumerate(spine)][::-1]
        )
        x, y = spine[2]
        fork = polyline([(x, y), (x + 4, y + 5), (x + 10, y + 6.5)])
        picture += at(
            0,
            0,
            stroke(crack, "#e8c890", 1.2, 0.4)
            + fill(crack, "#201005", 0.9)
            + stroke(fork, "#201005", 0.8, 0.8),
            turn=heading,
        )
    pit = rounded(star_points(9, 21, 15, rng), 2)
    picture += stroke(pit, "#d8b078", 2.4, 0.55) + fill(pit, radial("#1c0d04", "#4e2e14"), 0.92)
    for _ in range(16):
        picture += solid(
            puff(*polar(rng.uniform(19, 36), rng.uniform(0, 360)), 1.5, 1.2, 5, rng),
            GOLD.towards("#8a6a48", 0.8),
            0.4,
            0,
        )
    return picture


def _wing(tone, spot):
    """Hinged on the left edge, and the same front and back."""
    outline = "M-47,0C-40,-30 0,-52 30,-44C52,-36 44,-10 22,0C44,10 52,36 30,44C0,52 -40,30 -47,0Z"
    half = (
        stroke("M-47,0Q0,-14 34,-30M-47,0Q-14,-26 12,-42M-47,0H22", INK, 2, 0.6)
        + solid(circle(18, -25, 9), spot, 2, 0)
    )
    marks = (
        half
        + at(0, 0, half, squash=-1)
        + stroke(outline, INK, 11)
        + stroke(outline, "#fff", 6, 1, "0.1 12")
    )
    return (
        solid(outline, tone._replace(dark=tone.light), 2, 0, marks)
        + fill(ellipse(-48, 0, 6, 24), INK)
    )


def _ice_pattern():
    rng = random.Random(6)
    corners = {
        (i, j): (i * 20 - 60 + rng.uniform(-7, 7), j * 20 - 60 + rng.uniform(-7, 7))
        for i in range(7)
        for j in range(7)
    }
    picture = fill(box(-50, -50, 100, 100), "#2c78b8")
    for i in range(6):
        for j in range(6):
            for third in ((i + 1, j), (i, j + 1)):
                facet = polygon([corners[i, j], corners[third], corners[i + 1, j + 1]])
                picture += (
                    fill(facet, linear("#9fe8ff", "#2c78b8"), rng.uniform(0.2, 0.9))
                    + stroke(facet, "#e8fcff", 0.6, 0.8)
                )
    return picture


def _slow_circle():
    snails = "".join(
        at(0, 0, at(0, -35, snail(), 0.15), turn=i * 60)
        + sparkle(*polar(35, i * 60), 3.5, GREEN.light)
        for i in range(6)
    )
    whorl = polyline([polar(2 + i * 0.2, i * 9) for i in range(116)])
    return (
        fill(
            circle(0, 0, 50), radial((0, "#1eff00", 0.1), (0.86, "#1eb800", 0.5), (1, "#1eff00", 0))
        )
        + stroke(circle(0, 0, 44.5) + circle(0, 0, 25.5) + whorl, GREEN.light, 1.4, 0.9)
        + snails
    )


def bake():
    _square(_PARTICLES / "boom/boom.png", _crater(), 256)
    for index, (suffix, tone, flash) in enumerate(
        (
            ("", YELLOW, burst(8, ORANGE, 2)),
            ("1", ORANGE, burst(12, RED, 5)),
            ("2", CREAM, burst(6, BLUE, 3)),
        )
    ):
        _square(_PARTICLES / f"kurz/dust{suffix}.png", fade(0.92, dust(index + 1)), 128)
        _square(
            _PARTICLES / f"gwiazdki/star{suffix}.png",
            at(0, 2, star(tone), 0.88, index * 16 - 16),
            64,
        )
        _square(_PARTICLES / f"gwiazdki/boom/boomSprite{suffix}.png", at(0, 0, flash, 0.93), 128)
    for number, colours in enumerate(
        ((ORANGE, CREAM), (BLUE, YELLOW), (PINK, PURPLE), (YELLOW, RED)), 1
    ):
        _square(_PARTICLES / f"butterflys/{number}.png", _wing(*colours), 64)
    _square(PACKAGED / "snow.png", glow(0, 0, 50, "#ffffff", 0.9) + snowflake(width=10), 32)

    _square(_WORLD / "textury/banany/banana.png", at(0, 1, banana(4), 0.97), 96)
    barred = inked(circle(0, 0, 41) + "M-29,29L29,-29", RED.mid, 8, 3)
    _square(
        _WORLD / "textury/banany/no-banana.png",
        fill(circle(0, 0, 41), CREAM.mid, 0.85) + at(0, 0, banana(4.5), 0.7) + barred,
        96,
    )
    _square(_WORLD / "coin/coin.png", coin(), 96)
    _square(_WORLD / "coin/coinS.png", coin(4.5), 64)
    for points, tone in (
        (10, CREAM),
        (20, YELLOW),
        (30, GREEN),
        (40, TEAL),
        (50, BLUE),
        (300, ORANGE),
        (800, PINK),
    ):
        files.draw(
            _WORLD / f"points/{points}.png",
            words(str(points), 64, 32, 62, tone, 122, bounce=3),
            (128, 64),
            (192, 96),
        )

    _square(DEVICE / "MainMenu/spels/ice-tex.png", _ice_pattern(), 256)
    _square(DEVICE / "MainMenu/spels/slow/slow-down.png", _slow_circle(), 512)
