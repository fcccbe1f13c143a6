"""The bonus picture, cut into the tiles that stars uncover."""
from art.common.paths import DEVICE
from art.pictures import files, scenery
from art.pictures.cast import figure, standing
from art.pictures.lettering import words
from art.pictures.motifs import coin, trophy
from art.pictures.props import bunting, confetti, dazed, firework, hoard, looter, speed_lines
from art.pictures.style import PALE_WOOD, TEAL, WOOD, YELLOW, glow, grain, solid
from art.pictures.svg import at, box, fill, render

_FOLDER = DEVICE / "MainMenu/swiaty/bonus/1"
_TILE = (60, 64)
# The file number of the tile in each cell. The game uncovers them from 1 upwards.
# fmt: off
_ORDER = (
    (15, 17, 19, 21, 23, 25, 27, 29, 31, 30, 28, 26, 24, 22, 20, 18, 16),
    (13, 45, 47, 49, 51, 53, 55, 57, 58, 56, 54, 52, 50, 48, 46, 44, 14),
    (11, 43, 69, 71, 73, 75, 77, 79, 81, 80, 78, 76, 74, 72, 70, 42, 12),
    (9, 41, 67, 91, 93, 95, 97, 99, 100, 98, 96, 94, 92, 90, 68, 40, 10),
    (7, 39, 65, 89, 107, 109, 111, 113, 115, 114, 112, 110, 108, 88, 66, 38, 8),
    (5, 37, 63, 87, 105, 130, 135, 133, 131, 132, 136, 134, 106, 86, 64, 36, 6),
    (3, 35, 61, 85, 103, 128, 126, 124, 123, 125, 127, 129, 104, 84, 62, 34, 4),
    (1, 33, 59, 83, 101, 117, 119, 121, 122, 120, 118, 116, 102, 82, 60, 32, 2),
)
# fmt: on


def _festival():
    """The whole cast round the champion, who stands in the cells that are uncovered last."""
    picture = (
        scenery.clearing(1020, 512, scenery.AFTERNOON, 0.62, 12, (0.5, 0.5))
        + firework(330, 110, 56, TEAL)
        + firework(790, 104, 46, YELLOW)
    )
    picture += (
        at(14, 420, scenery.palm(line=0.8, fruit=True), 3)
        + at(1006, 420, scenery.palm(line=0.8, fruit=True), 3, flip=True)
        + bunting((0, 6), (1020, 6), 26, 26, 30)
    )
    picture += (
        figure("thief/parachute", 690, 250, 11, True, 8)
        + speed_lines(178, 186, 60, 14, -14)
        + figure("thief/rocket", 240, 170, 10, turn=-14)
    )
    picture += (
        hoard(510, 392, 330, 6) + glow(510, 160, 110, YELLOW.light) + at(510, 160, trophy(), 1.2)
    )
    picture += (
        standing("gorilla/guest", 230, 420, 11.5)
        + standing("gorilla/carry", 812, 440, 11)
        + hoard(812, 270, 120, 2)
    )
    picture += (
        standing("thief/guest", 368, 500, 15)
        + figure("thief/bike", 130, 484, 13)
        + looter(672, 500, 14, True)
        + dazed("thief/dizzy", 916, 504, 14, True)
    )
    picture += (
        standing("champion", 520, 506, 17)
        + "".join(
            at(x, y, coin(), 0.26)
            for x, y in ((440, 492), (596, 494), (614, 484), (270, 488), (770, 490))
        )
    )
    return picture + confetti(1020, 330, 80, 4.5) + scenery.undergrowth(1020, 512, 90)


def _slot():
    return (
        fill(box(0, 0, *_TILE), "#2c1408")
        + solid(box(2, 2, 56, 60, 7), WOOD, 1.2, 2.5, grain(0, 0, *_TILE, 2))
        + words("?", 30, 32, 40, PALE_WOOD, line=6)
    )


def bake():
    width, height = _TILE
    picture = render(_festival(), (width * len(_ORDER[0]), height * len(_ORDER)))
    for row, numbers in enumerate(_ORDER):
        for column, number in enumerate(numbers):
            left, top = column * width, row * height
            files.write(
                _FOLDER / f"cut/{number}.jpg", picture.crop((left, top, left + width, top + height))
            )
    files.draw(_FOLDER / "slot.jpg", _slot(), _TILE)
