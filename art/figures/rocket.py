"""The rocket monkey. The nose cone and fins take the colour of the spell it carries."""

import numpy as np

from art.common import palette, shapes
from art.common.palette import BANANA, INK, IRON, RED, STEEL, THIEF_FUR, WHITE
from art.figures import ape, monkey
from art.figures.figure import Figure, Part, Piece, pair
from art.figures.paint import band, oval, overlap, repeated, stripes

_ALONG = (90, 0, 0)  # the rocket is modelled upright, then laid on its belly


def build(expression="sly", colour=RED):
    parts = [
        Part("body", (0, 0, 0), ape.place(_hull(), (0, 0, 0), turn=_ALONG) + _rider(expression)),
        Part(
            "head",
            (0, -2.6, 0),
            ape.place(_trim(colour), (0, 0, 0), turn=_ALONG),
            "body",
            colour=colour,
        ),
        Part("fire", (0, 4.3, 0), ape.place(_flame(), (0, 0, 0), turn=_ALONG), "body"),
    ]
    return Figure("rocket", parts, shadow_reach=1.3)


def _hull():
    def paint(canvas):
        up, along = canvas.y, canvas.z
        canvas.fill("#3d4f8c")
        canvas.fill(IRON, along + 3.3)
        canvas.outlined(BANANA, band(along, -2.2, -1.4), 0.04)
        canvas.fill(
            INK, overlap(band(along, -2.2, -1.4), stripes(canvas.u + along * 0.08, 0.1, 0.05))
        )
        jaws = overlap(oval(along, up, (2.6, -0.3), (2.6, 0.85)), up + 0.1 + (along - 2.6) * 0.1)
        canvas.outlined("#a01428", jaws, 0.06)
        canvas.fill(WHITE, overlap(jaws, -jaws - np.abs(repeated(along, 0.5)) * 1.3))
        eye = overlap(oval(along, up, (1.5, 0.65), (0.5, 0.36)), up - 0.8 + (along - 1.5) * 0.4)
        canvas.outlined(WHITE, eye, 0.05)
        canvas.fill(INK, overlap(eye, np.hypot(along - 1.65, up - 0.6) - 0.18))
        canvas.outlined(STEEL, 2.3 - along, 0.04)
        canvas.stud(WHITE, repeated(canvas.u, 1 / 12) * 10, along - 2.52, 0.09)

    profile = [
        (0, -3.9),
        (1.15, -4.4),
        (0.85, -3.5),
        (1.45, -2.2),
        (1.75, 0),
        (1.7, 2.3),
        (1.72, 2.75),
        (1.2, 2.8),
    ]
    tip = shapes.lathe([(0.56, 5.0), (0.4, 5.5), (0, 6.0)], 6)
    hoop = shapes.lathe([(1.32, 3.75), (1.34, 3.9), (1.16, 4.1)], 12)
    return [
        Piece(shapes.lathe(profile, 12), paint, gloss=0.7),
        Piece(hoop, IRON, gloss=1, texels=0.5),
        Piece(tip, STEEL, gloss=1, texels=0.6),
    ]


def _trim(colour):
    cone = shapes.lathe([(1.58, 2.7), (1.32, 3.7), (0.8, 4.65), (0, 5.5)], 12)
    fin = (
        shapes.plate([(-0.9, -0.6), (0.3, -0.9), (1.3, -1.9), (1.1, 0), (-0.6, 1.6)], 0.22)
        .turned(x=90)
        .moved(1.9, 0, -2.8)
    )
    fins = [fin.turned(z=angle) for angle in (35, 145, 215, 325)]
    return [Piece(surface, colour, gloss=0.8) for surface in (cone, *fins)]


def _flame():
    def paint(canvas):
        heat = canvas.v + 0.35 * np.abs(repeated(canvas.u * 5, 1))
        canvas.fill("#ff3d12")
        for colour, level in ((palette.ORANGE, 0.4), (BANANA, 0.66), ("#fffbe0", 0.95)):
            canvas.fill(colour, level - heat, soft=0.05)

    core = shapes.lathe([(0, -9.2), (0.6, -7.3), (1.2, -5.5), (0.75, -4.1)], 8)
    tongue = shapes.tube([(1.7, 0, -7.2, 0), (1.0, 0, -5.7, 0.45), (0.4, 0, -4.4, 0.35)], 4)
    return [
        Piece(surface, paint, glow=1, texels=0.6)
        for surface in (core, *(tongue.turned(z=a) for a in (90, 210, 330)))
    ]


def _rider(expression):
    def lens(canvas):
        canvas.fill(palette.GOLD)
        glass = overlap(np.hypot(canvas.x, canvas.y) - 0.38, -canvas.z)
        canvas.outlined(palette.ICE, glass, 0.04)
        canvas.fill(WHITE, overlap(glass, np.abs(canvas.x - canvas.y + 0.15) - 0.08))

    goggle = (
        shapes.lathe([(0.58, -0.35), (0.52, 0.2), (0, 0.26)], 8)
        .turned(x=35, z=14)
        .moved(0.55, -0.7, 6.45)
    )
    upper = [
        monkey.torso(),
        monkey.tail(),
        *monkey.head(expression),
        *pair(*monkey.arm(), Piece(goggle, lens, gloss=0.8)),
    ]
    leg = shapes.tube(
        [(0.4, 0.7, 1.9, 0.45), (1.55, -0.1, 1.4, 0.38), (1.95, 0.3, 0.3, 0.28)],
        5,
        across=(0, 1, 0),
    )
    foot = ape.place(
        [ape.paw((0.42, 0.75, 0.34), monkey.FEATURES.skin)], (2.05, 0, 0.15), turn=(-20, 0, 10)
    )
    handle = shapes.tube(
        [(-1.7, -1.25, 2.3, 0.14), (0, -1.6, 1.7, 0.16), (1.7, -1.25, 2.3, 0.14)],
        4,
        across=(0, 1, 0),
    )
    legs = pair(Piece(leg, ape.coat(THIEF_FUR, 4), texels=0.7), *foot)
    return (
        ape.place(upper, (0, 0.75, 0.25), turn=(10, 0, 0))
        + legs
        + [Piece(handle, STEEL, texels=0.5)]
    )
