"""The gang's muscle: a silverback in a red mask, with a gold chain and studded cuffs."""

import numpy as np

from art.common import palette, shapes
from art.common.palette import GORILLA_FUR, INK, mix
from art.figures import ape
from art.figures.face import Features
from art.figures.figure import Figure, Part, Piece
from art.figures.paint import arc, banana, band, melted, oval, overlap, repeated, stripes, stroke

TORSO = (0, 0, 7.6)
SKIN = "#e0b9a6"
FEATURES = Features(
    fur=GORILLA_FUR,
    skin=SKIN,
    iris="#ff9a1a",
    brow="#1a1626",
    eye=(0.3, 0.16),
    eye_size=(0.19, 0.19),
    nose_size=1.7,
    mask="#d8232a",
    tusks=True,
)
SKULL = [
    ((0, 0, 0.05), (0.86, 0.82, 0.8)),
    ((0, 0.15, 0.5), (0.5, 0.58, 0.62)),
    ((0, -0.48, 0.36), (0.66, 0.36, 0.18)),
    ((0, -0.36, -0.44), (0.84, 0.7, 0.46)),
]


def build(expression="angry"):
    left_arm = Part("lArm", (3.7, 0, 10.0), _arm(), "body")
    left_leg = Part("lLeg", (1.6, 0.3, 4.0), _leg(), "body")
    parts = [
        Part("body", TORSO, [_torso()]),
        Part("head", (0, -1.0, 11.0), _head(expression), "body"),
        left_arm,
        left_arm.mirrored("rArm"),
        left_leg,
        left_leg.mirrored("rLeg"),
    ]
    return Figure("gorilla", parts, shadow_reach=3.0)


def _coat(canvas):
    canvas.fur(GORILLA_FUR, "#9db0ee", "#1e1c44", 1.7)


def _head(expression):
    crest = [
        ape.lock((0, y, 0.9), (0, y, 1.18), (0, y + 0.25, 1.36), 0.17, GORILLA_FUR, 3)
        for y in (-0.05, 0.25)
    ]
    ears = ape.place(ape.ears(FEATURES, 0.26, 6), (0, 0, -0.14), 0.88)
    pieces = [
        ape.head(FEATURES, expression, 16, 11, SKULL),
        *ears,
        *crest,
        *ape.mask_knot(FEATURES.mask, 0.25),
    ]
    return ape.place(pieces, (0, -1.9, 11.9), 3.05, (-8, 0, 0))


def _torso():
    def paint(canvas):
        x, y, z = np.abs(canvas.x), canvas.y, canvas.z
        _coat(canvas)
        ragged = (canvas.noise(3, 3, 0.5) - 0.5) * 1.3
        canvas.fill(
            "#d5def8",
            overlap(oval(x, z, (0, 0.2), (2.6, 2.7)) + ragged, -y),
            soft=0.25,
            opacity=0.85,
        )
        chest, belly = oval(x, z, (1.35, 1.2), (1.6, 1.35)), oval(x, z, (0, -1.5), (1.95, 2.1))
        canvas.outlined(SKIN, overlap(melted(0.1, chest, belly), y), 0.1, "#2c2c48")
        crease = mix(SKIN, "#3a2c58", 0.6)
        canvas.fill(crease, overlap(np.abs(chest) - 0.06, z - 1.2, y), soft=0.14)
        canvas.fill(crease, overlap(oval(x, z, (0, -2.2), (0.16, 0.2)), y))
        chain = overlap(stroke(x, z, arc((-2.3, 3.2, 0.2), (0, 0.35, 0.2), (2.3, 3.2, 0.2))), y)
        canvas.outlined(palette.GOLD, chain, 0.06)
        canvas.fill("#9a5a08", overlap(chain, stripes(x + z * 0.6, 0.5, 0.1)))
        medal = overlap(np.hypot(x, z + 0.3) - 0.8, y)
        canvas.outlined(palette.GOLD, medal, 0.08)
        canvas.outlined("#fff2a0", overlap(banana(canvas.x, z + 0.3, 0.62), y), 0.06, "#9a5a08")

    lumps = [
        ((0, 0, 1.7), (3.9, 2.7, 2.7)),
        ((0, -0.2, -1.5), (2.8, 2.6, 2.8)),
        ((0, 0.7, 2.6), (2.3, 2.1, 2.1)),
    ]
    return Piece(shapes.blob(lumps, 12, 9, blend=0.8).moved(*TORSO), paint, texels=1.15)


def _arm():
    def paint(canvas):
        _coat(canvas)
        canvas.outlined(FEATURES.mask, band(canvas.z, 3.0, 4.5), 0.08, INK)
        canvas.stud(palette.STEEL, repeated(canvas.u, 1 / 7) * 8.5, canvas.z - 3.95, 0.24)

    path = [(2.9, 0, 11.2, 0), (3.5, 0, 10.8, 1.45), (4.5, 0.1, 9.6, 1.95), (5.4, 0.3, 7.6, 1.4)]
    path += [(5.8, -0.3, 5.8, 1.75), (5.7, -0.8, 3.3, 1.25)]
    fist = ape.paw((1.6, 1.55, 1.4), SKIN, 8, 5, digits=4)

    return [
        Piece(shapes.tube(path, 8, across=(0, 1, 0), segments=6), paint, texels=0.8),
        *ape.place([fist], (5.6, -1.0, 2.4), turn=(35, 0, 0)),
    ]


def _leg():
    path = [(2.1, 0.3, 0.5, 0.95), (2.1, 0, 2.0, 1.3), (1.6, 0.3, 3.8, 1.45), (0.9, 0.2, 5.4, 0.8)]
    foot = ape.paw((1.25, 1.8, 0.72), SKIN, 7, digits=4)
    return [
        Piece(shapes.tube(path, 7), _coat, texels=0.7),
        *ape.place([foot], (2.25, -0.4, 0.65), turn=(0, 0, 14)),
    ]
