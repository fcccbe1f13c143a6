"""Anatomy that the heroine and the thieves have in common. Heads are built at radius 1."""

from dataclasses import replace

import numpy as np

from art.common import shapes
from art.common.palette import mix, rgb
from art.figures import face
from art.figures.figure import Piece, pair
from art.figures.paint import oval, overlap, stripes

MONKEY_SKULL = [
    ((0, 0, 0.06), (0.98, 0.9, 0.9)),
    ((0.46, -0.16, -0.32), (0.56, 0.56, 0.46)),
    ((-0.46, -0.16, -0.32), (0.56, 0.56, 0.46)),
    ((0, -0.52, -0.4), (0.58, 0.52, 0.4)),
]


def coat(colour, frequency=2.5):
    return lambda canvas: canvas.fur(
        colour, mix(colour, "#fff0c0", 0.4), mix(colour, "#5a1408", 0.5), frequency
    )


def head(features, expression, sides, rings, skull=MONKEY_SKULL):
    """The skull with its painted face, which gets most of the texels."""
    surface = shapes.blob(skull, sides, rings)
    us = surface.us - 0.5 * np.sin(2 * np.pi * surface.us) / (2 * np.pi)
    vs = surface.vs - 0.4 * np.sin(2 * np.pi * surface.vs) / (2 * np.pi)
    mood = face.EXPRESSIONS[expression]
    return Piece(
        replace(surface, us=us, vs=vs),
        lambda canvas: face.paint_head(canvas, features, mood),
        texels=1.9,
    )


def ears(features, size, sides):
    def paint(canvas):
        canvas.fill(features.fur)
        canvas.fill(
            mix(features.fur, "#ffe9b0", 0.4), 0.85 - np.hypot(canvas.x, canvas.y), soft=0.35
        )
        front = 0.04 - canvas.z
        canvas.fill(features.skin, overlap(np.hypot(canvas.x, canvas.y) - 0.76, front))
        hollow = overlap(oval(canvas.x, canvas.y, (-0.15, 0), (0.5, 0.5)), front)
        canvas.fill(mix(features.skin, "#e0584a", 0.55), hollow, soft=0.1)

    dish = shapes.lathe([(0, -0.42), (1, -0.08), (0.8, 0.28), (0, 0.12)], sides)
    ear = (
        dish.scaled(size, size * 1.08, size).turned(x=80, z=14).moved(0.9 + size * 0.62, 0.02, 0.06)
    )
    return pair(Piece(ear, paint, texels=1.2))


def lock(start, middle, tip, radius, colour, sides=4, segments=None):
    """A pointed tuft of hair that is lighter toward its tip."""

    def paint(canvas):
        canvas.fill(colour)
        canvas.fill(np.minimum(rgb(colour) * 1.25 + 0.06, 1), 0.7 - canvas.v, soft=0.7)

    path = [(*start, radius), (*middle, radius * 0.85), (*tip, 0)]
    return Piece(
        shapes.tube(path, sides, across=(0.8, 0.6, 0.1), segments=segments), paint, texels=0.6
    )


def mask_knot(colour, height):
    """The loose ends of a thief's mask."""
    path = [(0, 0.84, height, 0.07), (0.26, 1.2, height - 0.02, 0.2), (0.52, 1.4, height - 0.4, 0)]
    return pair(Piece(shapes.tube(path, 4, flat=0.35), colour, texels=0.5))


def paw(radii, colour, sides=6, rings=4, digits=3):
    """A hand or foot with the gaps between its digits painted on the -y end."""

    def paint(canvas):
        canvas.fill(colour)
        pitch = 1.9 * radii[0] / digits
        gaps = overlap(
            stripes(canvas.x + pitch / 2 * (digits % 2), pitch, pitch * 0.12),
            canvas.y + radii[1] * 0.5,
            np.abs(canvas.x) - radii[0] * 0.7,
        )
        canvas.fill(mix(colour, "#8a3a1c", 0.7), gaps, soft=pitch * 0.1)

    return Piece(shapes.ball(*radii, sides=sides, rings=rings), paint)


def place(pieces, position, size=1.0, turn=(0, 0, 0)):
    """The pieces scaled, turned and then moved."""
    return [
        replace(p, surface=p.surface.scaled(size).turned(*turn).moved(*position)) for p in pieces
    ]
