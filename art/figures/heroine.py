"""The heroine: golden fur, red scarf, dungarees. She swings the hammer in her right hand."""

from dataclasses import replace

import numpy as np

from art.common import palette, shapes
from art.common.palette import CREAM, GOLDEN_FUR, INK, RED, WHITE, mix
from art.figures import ape
from art.figures.face import Features
from art.figures.figure import Figure, Part, Piece, pair
from art.figures.paint import banana, band, oval, overlap, repeated, stripes, union

HIP = (0, 0, 2.3)
SHOULDERS = (0, 0, 4.9)
NECK = (0, 0, 5.8)
GRIP = (-4.3, -1.35, 4.9)  # far enough out for the handle to pass her ear

FEATURES = Features(
    fur=GOLDEN_FUR,
    skin=CREAM,
    iris="#2fa85a",
    brow="#a8480f",
    eye=(0.35, 0.1),
    eye_size=(0.235, 0.275),
    nose_size=0.85,
    lashes=True,
)
DENIM = "#1c8fd8"
HAIR = "#d2521a"


def build(expression="brave"):
    left_leg = Part("lLeg", (0.85, 0, 2.2), _leg(), "nogi", welded=True)
    parts = [
        Part("body", HIP, [_torso(), *_scarf()]),
        Part("glowa", NECK, _head(expression), "body"),
        Part("ogon", (0, 1.3, 2.6), [_tail()], "body"),
        Part("rece", SHOULDERS, [], "body"),
        Part("lArm", (1.2, 0, 4.9), _free_arm(), "rece", welded=True),
        Part("rArm", (-1.2, 0, 4.9), _hammer_arm(), "rece", welded=True),
        Part("mlot", GRIP, [], "rArm"),
        Part("nogi", HIP, []),
        left_leg,
        left_leg.mirrored("rLeg"),
    ]
    return Figure("heroine", parts)


def _head(expression):
    quiff = [
        ape.lock((0.1, -0.1, 0.82), (0.0, -0.58, 1.04), (-0.22, -0.92, 0.66), 0.26, HAIR, 6, 4),
        ape.lock((0, -0.05, 0.82), (-0.32, -0.42, 0.98), (-0.62, -0.62, 0.66), 0.22, HAIR, 6, 4),
        ape.lock((0.05, -0.05, 0.85), (0.14, -0.26, 1.2), (0.42, -0.42, 1.3), 0.19, HAIR, 6, 4),
    ]
    cheeks = pair(
        ape.lock((0.8, -0.1, -0.34), (1.04, -0.08, -0.42), (1.24, -0.02, -0.36), 0.17, GOLDEN_FUR),
        ape.lock((0.7, -0.1, -0.5), (0.92, -0.08, -0.6), (1.08, -0.02, -0.64), 0.14, GOLDEN_FUR),
    )
    pieces = [
        # She throws her head back when she is happy, so her chin must not be dark.
        replace(ape.head(FEATURES, expression, 24, 15), shading=0.55),
        *ape.ears(FEATURES, 0.37, 14),
        *quiff,
        *cheeks,
    ]
    pieces += _ponytail() + ape.place(_flower(), (0.64, -0.38, 0.72), 0.3, (58, 0, 42))
    return ape.place(pieces, (0, -0.1, 7.85), 2.45, (-7, 0, 0))


def _ponytail():
    def strands(canvas):
        canvas.fill(HAIR)
        canvas.fill("#ff9a38", band(canvas.v, 0.3, 0.5), soft=0.25, opacity=0.8)
        canvas.fill(
            "#8a2a0c",
            stripes(canvas.u + 0.03 * np.sin(canvas.v * 6), 1 / 7, 0.02),
            soft=0.03,
            opacity=0.55,
        )

    path = [
        (0, 0.36, 0.76, 0.13),
        (0, 0.56, 1.08, 0.17),
        (0.08, 0.86, 1.28, 0.28),
        (0.28, 1.18, 1.08, 0.3),
    ]
    path += [(0.42, 1.28, 0.68, 0.2), (0.74, 1.34, 0.42, 0)]
    tie = shapes.hoop(0.2, 0.1, 10).turned(x=-32).moved(0, 0.48, 0.96)
    bow = [
        (0.1, 0.54, 0.94, 0.07),
        (0.42, 0.64, 0.98, 0.24),
        (0.7, 0.7, 0.98, 0.28),
        (0.8, 0.71, 0.98, 0),
    ]
    loop = shapes.tube(bow, 8, flat=0.45, across=(0, -0.35, 1), segments=5)
    ribbon = [
        Piece(surface, "#22d0d0", gloss=0.5, texels=0.6) for surface in (tie, loop, loop.mirrored())
    ]
    return [Piece(shapes.tube(path, 8, segments=9), strands), *ribbon]


def _flower():
    def paint(canvas):
        radius = np.hypot(canvas.x, canvas.y)
        canvas.fill("#ff5c9a")
        canvas.fill(WHITE, radius - 0.5, soft=0.45)
        canvas.fill("#c02868", stripes(canvas.u - 1 / 15, 0.2, 0.012), opacity=0.6)
        canvas.outlined(palette.BANANA, radius - 0.26, 0.04, palette.ORANGE)

    angles = 2 * np.pi * np.arange(15) / 15
    radii = np.resize([1, 0.55, 1], 15)
    return [
        Piece(
            shapes.plate(list(zip(radii * np.cos(angles), radii * np.sin(angles))), 0.25),
            paint,
            texels=1.4,
        )
    ]


def _torso():
    def paint(canvas):
        x, y, z = np.abs(canvas.x), canvas.y, canvas.z
        ape.coat(GOLDEN_FUR)(canvas)
        canvas.fill(CREAM, overlap(oval(x, z, (0, 4.3), (0.95, 1.3)), y))
        straps = np.where(y < 0, np.abs(x - 0.72), np.abs(x - np.abs(z - 4.1) * 0.85)) - 0.2
        cloth = union(z - 3.3, overlap(x - 0.95, z - 4.3, y), straps)
        canvas.outlined(DENIM, cloth, 0.05, mix(DENIM, INK, 0.6))
        canvas.fill("#5cbcf5", cloth, opacity=0.3 * canvas.noise(2))
        canvas.fill(
            "#d5f0ff", overlap(np.abs(cloth + 0.11) - 0.02, stripes(x + z, 0.2, 0.13)), opacity=0.8
        )
        canvas.outlined(palette.BANANA, overlap(banana(canvas.x, z - 3.45, 0.55), y), 0.04)
        pocket = overlap(oval(x, z, (0.85, 2.85), (0.38, 0.6)), z - 2.9, -y)
        canvas.outlined(mix(DENIM, WHITE, 0.2), pocket, 0.04, mix(DENIM, INK, 0.5))
        canvas.stud(palette.GOLD, x - 0.72, z - np.where(y < 0, 4.12, 3.25), 0.16)

    profile = [
        (0, 1.45),
        (1.1, 1.7),
        (1.7, 2.4),
        (1.75, 3.2),
        (1.52, 4.2),
        (1.25, 5.1),
        (0.75, 5.9),
        (0, 6.2),
    ]
    return Piece(shapes.lathe(profile, 14).scaled(1, 0.88, 1), paint, texels=1.4)


def _scarf():
    def spotted(columns, rows):
        def paint(canvas):
            canvas.fill(RED)
            row = np.round(canvas.v * rows)
            a, b = repeated(canvas.u * columns + row / 2, 1), repeated(canvas.v * rows, 1)
            canvas.fill(WHITE, np.hypot(a, b) - 0.19)

        return paint

    collar = shapes.hoop(1.25, 0.46, 14, 6).turned(x=6).moved(0, 0, 5.5)
    long_end = [
        (0.1, 1.6, 5.5, 0.2),
        (0.9, 2.3, 5.3, 0.56),
        (1.8, 2.8, 4.7, 0.66),
        (2.6, 3.2, 4.5, 0.42),
        (3.3, 3.5, 4.7, 0),
    ]
    short_end = [
        (0, 1.6, 5.4, 0.2),
        (0.3, 2.0, 4.8, 0.45),
        (0.9, 2.3, 4.1, 0.5),
        (1.6, 2.7, 3.5, 0),
    ]
    return [
        Piece(collar, spotted(14, 4)),
        Piece(shapes.ball(0.52, 0.45, 0.46).moved(0, 1.72, 5.5), RED, texels=0.6),
        Piece(
            shapes.tube(long_end, 6, flat=0.25, across=(0.4, -0.3, 1), segments=7), spotted(4, 6)
        ),
        Piece(shapes.tube(short_end, 6, flat=0.25), spotted(3, 4)),
    ]


def _tail():
    def paint(canvas):
        ape.coat(GOLDEN_FUR)(canvas)
        canvas.fill(CREAM, 0.8 - canvas.v + 0.06 * np.abs(repeated(canvas.u * 5, 1)))

    path = [
        (0, 1.0, 2.6, 0.4),
        (-0.2, 2.0, 2.4, 0.36),
        (-1.1, 2.7, 2.4, 0.34),
        (-2.3, 2.9, 2.8, 0.33),
        (-3.1, 3.1, 3.8, 0.33),
    ]
    path += [
        (-3.2, 3.3, 4.9, 0.34),
        (-2.6, 3.4, 5.6, 0.36),
        (-1.8, 3.4, 5.4, 0.4),
        (-1.55, 3.4, 4.7, 0.42),
        (-1.9, 3.4, 4.25, 0.33),
    ]
    return Piece(shapes.tube([*path, (-2.3, 3.4, 4.25, 0)], 7, segments=20), paint, texels=0.8)


def _arm(path):
    def paint(canvas):
        ape.coat(GOLDEN_FUR)(canvas)
        canvas.outlined(palette.TEAL, band(canvas.v, 0.72, 0.88), 0.012)
        canvas.fill(WHITE, band(canvas.v, 0.785, 0.815))

    return Piece(shapes.tube(path, 8, across=(0, 1, 0)), paint, texels=0.8)


def _fist():
    thumb = Piece(
        shapes.ball(0.28, 0.42, 0.28, sides=6, rings=4).moved(0.55, -0.3, 0.2), CREAM, texels=0.6
    )
    return [ape.paw((0.74, 0.8, 0.72), CREAM, 10, 6, digits=4), thumb]


def _hammer_arm():
    path = [
        (-0.7, 0, 4.9, 0.4),
        (-1.5, 0, 4.8, 0.56),
        (-2.6, -0.15, 4.35, 0.47),
        (-3.4, -0.7, 4.5, 0.5),
        (-4.0, -1.15, 4.8, 0.5),
    ]
    return [_arm(path), *ape.place(_fist(), GRIP, 1.05, (0, -72, 0))]


def _free_arm():
    path = [
        (0.7, 0, 4.9, 0.4),
        (1.5, 0, 4.75, 0.56),
        (2.5, 0.15, 4.0, 0.47),
        (2.8, -0.5, 3.6, 0.5),
        (2.8, -1.2, 3.6, 0.5),
    ]
    return [_arm(path), *ape.place(_fist(), (2.75, -1.6, 3.65), 0.95, (0, -100, 0))]


def _leg():
    def paint(canvas):
        ape.coat(GOLDEN_FUR)(canvas)
        canvas.fill(DENIM, 1.1 - canvas.z)
        canvas.outlined("#a8dcff", band(canvas.z, 1.08, 1.42), 0.03, mix(DENIM, INK, 0.5))

    path = [
        (1.15, 0, 0.3, 0.45),
        (1.1, 0, 1.05, 0.5),
        (1.08, 0, 1.15, 0.8),
        (0.95, 0, 1.8, 0.8),
        (0.8, 0, 2.5, 0.7),
        (0.7, 0, 2.9, 0),
    ]
    foot = ape.paw((0.78, 1.2, 0.5), CREAM, 10, 6)
    return [
        Piece(shapes.tube(path, 8), paint, texels=0.8),
        *ape.place([foot], (1.28, -0.4, 0.42), turn=(0, 0, 16)),
    ]
