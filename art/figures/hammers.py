"""The seven hammers, by their number in the store.

A head is modelled about the origin with its striking axis along y and its handle hanging down z.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from art.common import palette, shapes
from art.common.palette import (
    BANANA,
    BLUE,
    DARK_WOOD,
    GOLD,
    ICE,
    INK,
    IRON,
    RED,
    STEEL,
    WHITE,
    WOOD,
    mix,
)
from art.figures import ape
from art.figures.figure import Piece, pair, rigid
from art.figures.paint import (
    banana,
    band,
    bolt,
    oval,
    overlap,
    polygon,
    repeated,
    star_corners,
    stripes,
)
from art.figures.swing import Pose, Swing

_PLAYED_SIZE = 1.2  # a larger head hides too much of what comes from straight ahead


@dataclass(frozen=True)
class Hammer:
    folder: int
    swing: Swing
    half_length: float
    pieces: Callable  # of the distance from the grip to the middle of the head
    shows_arrows: bool = False
    twist: float = 60  # degrees about the handle in the game, to show the side of the head


def displayed(number):
    """Upright and in its true proportions, with the grip at the origin."""
    hammer = HAMMERS[number]
    length = np.linalg.norm(hammer.swing.head_centre(hammer.half_length))
    return rigid(f"hammer{number}", ape.place(hammer.pieces(length), (0, 0, length)), 512)


def held(number):
    """Leaning as the heroine holds it, with the grip at the origin."""
    hammer = HAMMERS[number]
    return rigid(f"hammer{number}", _leaning(hammer, hammer.half_length), 512)


def played(number):
    """As `held`, but enlarged and twisted: the game shows it small and from behind."""
    hammer = HAMMERS[number]
    height = hammer.half_length
    # The lean and the head's height at impact depend on each other, and settle in a few rounds.
    for _ in range(5):
        pieces = _leaning(hammer, height, _PLAYED_SIZE, hammer.twist)
        points = np.vstack([piece.surface.mesh()[0] for piece in pieces])
        height -= hammer.swing.impact.carry(points)[:, 2].min()
    return rigid(f"hammer{number}", pieces, 512)


def _leaning(hammer, height, size=1, twist=0):
    """The middle of the head is `height` above the ground at impact."""
    centre, impact = hammer.swing.head_centre(height), hammer.swing.impact
    length = np.linalg.norm(centre)
    up = centre / length
    across = shapes.unit(np.cross(impact.origin_of((0, 0, 1)) - impact.origin_of((0, 0, 0)), up))
    matrix = np.eye(4)
    matrix[:3] = np.column_stack([across, np.cross(up, across), up, centre])
    pieces = ape.place(hammer.pieces(length / size), (0, 0, 0), size, (0, 0, twist))
    return [piece.transformed(matrix) for piece in pieces]


def _drum(half_profile, sides=12):
    """A head that is the same at both ends, from (radius, distance) pairs that run outward."""
    profile = [
        (radius, -distance) for radius, distance in reversed(half_profile) if distance
    ] + half_profile
    return shapes.lathe(profile, sides).turned(x=90)


def _handle(length, paint, wrap, radius=0.42, gloss=0.2):
    """A shaft with a wrapped grip and a knob."""

    def wrapped(canvas):
        paint(canvas)
        grip = band(canvas.z + length, -1.4, 2.2)
        canvas.outlined(wrap, grip, 0.06)
        canvas.fill(
            mix(wrap, INK, 0.55),
            overlap(grip, stripes(canvas.z + canvas.u * 0.6, 0.6, 0.1)),
            soft=0.1,
        )

    knob = [(0, -2.3), (1.6, -2.0), (1.6, -1.6), (1.1, -1.35), (1.15, 2.2), (0.95, 2.4)]
    profile = [(scale * radius, z - length) for scale, z in knob] + [(radius * 1.15, 0)]
    return Piece(shapes.lathe(profile, 8), wrapped, gloss=gloss)


def _leaf(size):
    def paint(canvas):
        canvas.fill(palette.LEAF)
        canvas.fill(
            palette.DARK_LEAF, stripes(canvas.y - np.abs(canvas.x), 0.42, 0.05), opacity=0.6
        )
        canvas.fill("#c8f070", np.abs(canvas.x) - 0.04)

    outline = [(0, -1), (0.48, -0.5), (0.48, 0.25), (0, 1.1), (-0.48, 0.25), (-0.48, -0.5)]
    return [Piece(shapes.plate(outline, 0.12).moved(y=1).scaled(size), paint, gloss=0.4)]


def _log(length):
    def bark(canvas):
        radius, along = np.hypot(canvas.x, canvas.y), np.abs(canvas.z)
        canvas.wood("#a9622a", "#4e2610", 2.0)
        knot = oval(canvas.y, canvas.z, (0.2, 0.3), (0.4, 0.6))
        canvas.outlined(palette.PALE_WOOD, knot, 0.12, DARK_WOOD)
        canvas.fill(WOOD, np.abs(knot + 0.2) - 0.04)
        cut = overlap(2.8 - along, radius - 1.9)
        canvas.outlined(palette.PALE_WOOD, cut, 0.06, DARK_WOOD)
        canvas.fill(
            WOOD, overlap(cut, stripes(radius + canvas.noise(0.9) * 0.3, 0.42, 0.08)), soft=0.06
        )

    def rope(canvas):
        canvas.fill(palette.ROPE)
        canvas.fill("#9a6c30", stripes(canvas.u * 20 + canvas.v * 2, 1, 0.2), soft=0.3)

    log = _drum([(2.25, 0), (2.15, 2.6), (1.9, 3.0), (0, 3.05)], 18)
    ropes = [
        Piece(shapes.hoop(2.22, 0.27, 18).turned(x=90).moved(y=y), rope) for y in (-1.75, 1.75)
    ]
    stub = Piece(
        shapes.lathe([(0.5, 2.0), (0.52, 2.7), (0, 2.8)], 8),
        lambda c: c.wood(palette.PALE_WOOD, WOOD),
    )
    sprout = ape.place(_leaf(1.15), (0, 0, 2.6), turn=(35, 35, 60)) + ape.place(
        _leaf(0.9), (0, 0, 2.6), turn=(30, -35, -110)
    )
    return [
        Piece(log, bark),
        *ropes,
        stub,
        *sprout,
        _handle(length, lambda c: c.wood("#dca05a", DARK_WOOD), RED),
    ]


def _gilded(canvas):
    canvas.fill(GOLD)
    canvas.fill("#fff3a0", stripes(canvas.u, 0.25, 0.05), soft=0.06, opacity=0.7)


def _golden_banana(length):
    def peel(canvas):
        canvas.fill("#ffcf1a")
        canvas.fill("#fff6b0", stripes(canvas.u - 0.04, 1 / 5, 0.03), soft=0.04, opacity=0.8)
        canvas.fill("#d98200", stripes(canvas.u, 1 / 5, 0.014), soft=0.015)
        canvas.fill("#8a4a10", -band(canvas.v, 0.075, 0.88), soft=0.02)

    def crown(canvas):
        canvas.fill(GOLD)
        canvas.stud(RED, repeated(canvas.u, 0.2) * 6, canvas.v * 2.2 - 0.55, 0.24)

    def points(u, v):
        radius = 0.85 + 0.5 * v
        height = 1.4 + v * (1.3 + 2.0 * np.abs(repeated(u * 5, 1)))
        return -radius * np.sin(2 * np.pi * u), radius * np.cos(2 * np.pi * u), height

    fruit = [
        (-3.9, -2.6, 0),
        (-3.85, -2.3, 0.5),
        (-3.2, -1.1, 1.2),
        (-1.8, -0.15, 1.55),
        (0, 0.2, 1.65),
        (1.8, -0.15, 1.55),
    ]
    fruit += [(3.1, -1.1, 1.15), (3.7, -2.2, 0.45), (3.95, -3.2, 0.42), (3.97, -3.35, 0)]
    collar = shapes.lathe([(0.45, -3.2), (0.85, -2.7), (0.6, -2.3), (1.15, -1.3)], 8)
    rise = 1.4  # so that the tip, which curls toward the grip, lands on the strike point
    pieces = [
        Piece(shapes.tube([(0, *point) for point in fruit], 10, segments=18), peel, gloss=1),
        Piece(shapes.sheet(points, 10, 1), crown, gloss=1, glow=0.3),
        Piece(shapes.ball(0.95, 0.95, 1.1).moved(z=2.3), "#c4183c"),
        Piece(shapes.lathe([(0.15, 3.2), (0.5, 4.0), (0, 5.0)], 4), ICE, gloss=1),
        Piece(collar, _gilded, gloss=1),
        _handle(length + rise, _gilded, palette.PURPLE, 0.36, gloss=1),
    ]
    return ape.place(pieces, (0, 0, rise))


def _gavel(length):
    def polish(canvas):
        canvas.wood("#962f22", "#42100e", 2.0)

    def head(canvas):
        polish(canvas)
        along = np.abs(canvas.z)
        canvas.outlined(GOLD, band(along, 1.55, 2.05), 0.05)
        canvas.outlined(GOLD, along - 1.0, 0.05)
        for a, b, side in (
            (canvas.z, canvas.y, 1.0 - np.abs(canvas.x)),
            (canvas.x, canvas.y, 3.0 - along),
        ):
            coin = overlap(np.hypot(a, b) - 0.85, side)
            canvas.outlined("#ffdf5a", coin, 0.09, "#a86408")
            canvas.fill("#a86408", overlap(coin, banana(a, b, 0.62)))

    profile = [
        (1.65, 0),
        (1.55, 1.0),
        (1.25, 1.35),
        (1.9, 1.8),
        (1.55, 2.2),
        (2.2, 2.7),
        (2.05, 3.2),
        (0, 3.35),
    ]
    turned = [(0.45, -5.6), (0.8, -5.1), (0.45, -4.6), (0.85, -3.0), (0.5, -2.2), (0.9, -1.4)]
    return [
        Piece(_drum(profile, 14), head, gloss=0.9),
        Piece(shapes.lathe(turned, 8), polish, gloss=0.9),
        Piece(shapes.ball(0.7).moved(z=2.0), GOLD, gloss=1),
        _handle(length, polish, "#f0e2c0", gloss=0.9),
    ]


def _claw_hammer(length):
    def steel(canvas):
        canvas.fill("#a9bbd2")
        canvas.fill(WHITE, 0.66 - canvas.noise(3, 3, 0.4), soft=0.2, opacity=0.4)

    def face(canvas):
        steel(canvas)
        canvas.fill(
            IRON,
            overlap(
                3.2 - canvas.z, np.minimum(stripes(canvas.x, 0.6, 0.1), stripes(canvas.y, 0.6, 0.1))
            ),
            opacity=0.6,
        )

    def block(canvas):
        canvas.fill(RED)
        plate = overlap(np.abs(canvas.y) - 0.95, np.abs(canvas.z) - 0.6)
        canvas.outlined(BANANA, plate, 0.07)
        canvas.fill(INK, overlap(plate, stripes(canvas.y + canvas.z, 0.8, 0.36)))
        canvas.stud(STEEL, np.abs(canvas.y) - 0.8, np.abs(canvas.z) - 1.0, 0.15)

    def ruler(canvas):
        canvas.fill(BANANA)
        canvas.fill(INK, overlap(stripes(canvas.z, 0.5, 0.08), stripes(canvas.u, 0.5, 0.2)))
        canvas.fill(STEEL, -2.8 - canvas.z)

    poll = shapes.lathe(
        [(1.05, 1.0), (0.95, 1.8), (1.8, 2.2), (1.85, 3.0), (1.55, 3.3), (0, 3.32)], 12
    ).turned(x=90)
    claw = [
        (0.6, 0.8, 0.3, 0.7),
        (0.7, 2.2, 0.4, 0.62),
        (0.85, 3.5, -0.3, 0.5),
        (0.95, 4.3, -1.4, 0.32),
        (1.0, 4.5, -2.6, 0),
    ]
    return [
        Piece(shapes.box(1.45, 1.4, 1.6, 0.35), block, gloss=0.6),
        Piece(poll, face, gloss=1),
        *pair(Piece(shapes.tube(claw, 6, flat=1.5), steel, gloss=1)),
        _handle(length, ruler, "#3a4258", 0.48),
    ]


def _lantern(length):
    def brass(canvas):
        canvas.fill("#5a3ab0")
        canvas.outlined(GOLD, band(canvas.z, 1.2, 1.8), 0.05)
        canvas.outlined(
            "#fff3a0",
            polygon(canvas.x, canvas.y, star_corners(1.0, 0.4, 8)) + (canvas.z < 2.9),
            0.08,
            GOLD,
        )
        canvas.stud(ICE, repeated(canvas.u - 1 / 12, 1 / 6) * 11, canvas.z - 2.35, 0.24)

    def flame(canvas):
        canvas.fill("#ffb62a")
        canvas.fill("#fff07a", np.abs(canvas.y) - 0.95, soft=0.7)
        canvas.fill("#ffffff", np.abs(canvas.y) - 0.35, soft=0.6)

    def night(canvas):
        canvas.fill("#5a3ab0")
        canvas.fill(GOLD, stripes(canvas.z + canvas.u * 1.6, 1.6, 0.25))

    cap = shapes.lathe([(1.2, 1.2), (2.3, 1.4), (2.2, 1.8), (1.55, 2.6), (1.45, 3.0), (0, 3.1)], 12)
    rib = shapes.tube([(2.0, -1.5, 0, 0.17), (2.25, 0, 0, 0.17), (2.0, 1.5, 0, 0.17)], 4)
    moon = [
        (0.9 * np.sin(a), 0, 3.2 - 0.95 * np.cos(a), r)
        for a, r in ((-1.2, 0), (-0.2, 0.3), (0.8, 0.45), (1.8, 0.45), (2.8, 0.3), (3.8, 0))
    ]
    return [
        Piece(shapes.ball(2.0, 1.9, 2.0, sides=10, rings=7), flame, glow=1),
        *(Piece(cap.turned(x=angle), brass, gloss=0.8, glow=0.2) for angle in (90, -90)),
        *(Piece(rib.turned(y=30 + 60 * i), "#b8740c", gloss=1, texels=0.5) for i in range(6)),
        Piece(
            shapes.tube(moon, 5, across=(0, 1, 0), segments=9).turned(z=-35),
            "#fff3a0",
            glow=0.6,
            texels=0.6,
        ),
        _handle(length, night, ICE, gloss=0.7),
    ]


def _meteor(length):
    def rock(canvas):
        canvas.fill("#3b4266")
        canvas.fill("#6c78a8", 0.58 - canvas.noise(0.9), soft=0.1, opacity=0.6)
        crack = np.abs(canvas.noise(0.6) + 0.12 * canvas.noise(2.5) - 0.56)
        canvas.fill("#1f9cff", crack - 0.035, soft=0.07, opacity=0.8)
        canvas.fill("#d8fcff", crack - 0.01)
        for a, side in ((canvas.y, 1.6 - np.abs(canvas.x)), (canvas.x, 2.6 - np.abs(canvas.y))):
            sign = overlap(bolt(a, canvas.z, 1.45), side)
            canvas.fill("#1c2040", sign - 0.35, soft=0.4)
            canvas.outlined("#fff04a", sign, 0.08, palette.ORANGE)

    def crystal(canvas):
        canvas.fill("#27b4ff")
        canvas.fill("#e4feff", 0.85 - canvas.v, soft=0.7)
        canvas.fill(BLUE, stripes(canvas.u - 0.125, 0.5, 0.25), opacity=0.35)

    def shaft(canvas):
        canvas.fill(IRON)
        canvas.fill(ICE, stripes(canvas.z + 1.5 * np.abs(repeated(canvas.u, 0.5)) * 2, 1.3, 0.2))

    lumps = [
        ((0, 0, 0), (2.2, 2.6, 2.1)),
        ((0.2, -2.0, 0.1), (2.2, 1.3, 2.3)),
        ((-0.2, 2.0, -0.1), (2.3, 1.3, 2.2)),
    ]
    lumps += [
        ((1.2, 0.9, -1.2), (1.1, 1.2, 1.1)),
        ((-1.2, -0.8, 1.1), (1.2, 1.1, 1.1)),
        ((-1.1, -1.6, -1.3), (1.1, 1.1, 1.1)),
    ]
    stone = shapes.blob(lumps, 14, 9, blend=0.3)
    shard = Piece(shapes.lathe([(0.5, 0), (0.75, 1.4), (0, 2.6)], 4), crystal, glow=0.8, texels=0.7)
    spots = [
        ((0, 0, 1.9), 1.25, (0, 0, 0)),
        ((0.4, 1.5, 1.8), 0.9, (-32, 12, 0)),
        ((-0.4, -1.5, 1.8), 0.95, (30, -12, 0)),
    ]
    spots += [((1.6, -1.9, 1.5), 0.65, (20, 50, 0)), ((-1.6, 1.9, 1.5), 0.65, (-20, -50, 0))]
    return [
        Piece(stone, rock, gloss=0.3, glow=0.3),
        *(piece for spot in spots for piece in ape.place([shard], *spot)),
        Piece(
            shapes.lathe([(0.55, -3.8), (0.95, -3.3), (0.75, -3.0), (1.4, -2.2)], 8),
            STEEL,
            gloss=1,
            texels=0.6,
        ),
        _handle(length, shaft, BLUE, 0.5, gloss=0.6),
    ]


def _toy(length):
    def bellows(canvas):
        canvas.fill("#ff3f5e")
        canvas.fill("#ff9db0", 2.25 - np.hypot(canvas.x, canvas.y), soft=0.2, opacity=0.7)
        end = overlap(3.3 - canvas.z, np.hypot(canvas.x, canvas.y) - 1.75)
        canvas.fill(WHITE, end)
        canvas.fill(BLUE, overlap(end, polygon(canvas.x, canvas.y, star_corners(1.45, 0.7))))

    def barrel(canvas):
        canvas.fill(BANANA)
        a, b = canvas.z, canvas.y
        canvas.fill(INK, oval(np.abs(a), b, (0.4, 0.4), (0.15, 0.26)))
        canvas.fill(INK, overlap(np.abs(np.hypot(a, b - 0.1) - 0.7) - 0.07, b + 0.2))
        canvas.fill(palette.PINK, oval(np.abs(a), b, (0.75, 0), (0.18, 0.13)))

    def candy(canvas):
        canvas.fill(WHITE)
        canvas.fill("#28b8f0", stripes(canvas.z + canvas.u * 1.5, 1.5, 0.8))

    folds = [
        (1.7, 1.0),
        (2.4, 1.45),
        (1.85, 1.85),
        (2.4, 2.25),
        (1.85, 2.65),
        (2.4, 3.05),
        (1.9, 3.45),
        (0, 3.55),
    ]
    loop = shapes.tube(
        [(0, 0, 2.1, 0.2), (0.9, 0, 2.75, 0.65), (1.5, 0, 2.95, 0.6), (1.75, 0, 3.0, 0)],
        6,
        flat=0.55,
        across=(0, 0, 1),
    )
    return [
        Piece(_drum([(2.1, 0), (2.0, 1.1), (1.6, 1.2)]), barrel, gloss=0.8),
        *(
            Piece(shapes.lathe(folds, 12).turned(x=angle), bellows, gloss=0.7)
            for angle in (90, -90)
        ),
        *pair(Piece(loop, "#35d07a", gloss=0.6, texels=0.6)),
        Piece(shapes.ball(0.45, sides=6, rings=4).moved(z=2.35), "#1fa85a", texels=0.6),
        _handle(length, candy, BANANA, 0.52, gloss=0.8),
    ]


HAMMERS = {
    1: Hammer(1, Swing(Pose(-40, -45), Pose(30, 45)), 3.0, _log, shows_arrows=True),
    2: Hammer(2, Swing(Pose(-40, -45), Pose(35, 45)), 4.1, _golden_banana, twist=48),
    3: Hammer(3, Swing(Pose(-45, -45), Pose(32, 45)), 3.3, _gavel),
    4: Hammer(4, Swing(Pose(-50, -45), Pose(32, 45)), 3.3, _claw_hammer),
    5: Hammer(6, Swing(Pose(-46, -45), Pose(35, 37)), 3.1, _lantern),
    6: Hammer(5, Swing(Pose(-45, -35), Pose(45, 35)), 3.4, _meteor),
    7: Hammer(7, Swing(Pose(-45, -35), Pose(45, 35)), 3.5, _toy, shows_arrows=True),
}
