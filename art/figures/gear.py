"""What the thieves wear and ride. Each figure is in the axes of a monkey at rest."""

import numpy as np

from art.common import palette, shapes
from art.common.palette import BANANA, INK, IRON, RED, RUBBER, STEEL, WHITE
from art.figures import ape, monkey
from art.figures.figure import Figure, Part, Piece
from art.figures.paint import banana, band, bolt, overlap, repeated, stripes

TYRE_BOTTOM = -1.5  # a rider's feet are this far above the ground
BIKE_PAINT = "#18c4b0"


def helmet():
    def paint(canvas):
        canvas.fill(STEEL)
        canvas.fill(WHITE, band(canvas.z, 0.86, 0.94), soft=0.12, opacity=0.6)
        canvas.outlined(palette.BLUE, np.abs(canvas.x) - 0.16, 0.02)
        canvas.outlined(palette.BLUE, canvas.z - 0.52, 0.02)
        canvas.stud(WHITE, repeated(canvas.u, 1 / 12) * 6.5, canvas.z - 0.44, 0.045)
        badge = overlap(np.hypot(canvas.x, canvas.z - 0.76) - 0.24, canvas.y)
        canvas.outlined(palette.PURPLE, badge, 0.04, WHITE)
        canvas.fill(BANANA, overlap(badge, banana(canvas.x, canvas.z - 0.77, 0.21)))

    dome = shapes.lathe([(1.2, 0.27), (1.02, 0.38), (0.96, 0.72), (0.62, 1.13), (0, 1.3)], 14)
    spike = shapes.lathe([(0.24, 1.2), (0.13, 1.42), (0, 1.85)], 5)
    pieces = [Piece(dome, paint, gloss=0.9), Piece(spike, palette.GOLD, gloss=0.9)]
    pieces = ape.place(
        ape.place(pieces, (0, 0, 0.05), turn=(-8, 0, 0)),
        monkey.HEAD_CENTRE,
        monkey.HEAD_RADIUS,
        monkey.HEAD_TILT,
    )
    return Figure("helmet", [Part("kask", monkey.NECK, pieces)], 256, shadow_reach=0.6)


def parachute():
    gores, radius, hem = 8, 4.8, 9.0

    def canopy(u, v):
        puff = np.abs(np.sin(np.pi * gores * u))
        reach = radius * np.cos(v * np.pi / 2) * (1 + 0.07 * puff)
        height = hem + 3.3 * np.sin(v * np.pi / 2) + 0.6 * puff * (1 - v) ** 2
        return -reach * np.sin(2 * np.pi * u), 0.5 + reach * np.cos(2 * np.pi * u), height

    def paint(canvas):
        canvas.fill(WHITE)
        canvas.fill(RED, stripes(canvas.u - 0.5 / gores, 2 / gores, 1 / gores))
        canvas.fill(INK, stripes(canvas.u, 1 / gores, 0.012), soft=0.025, opacity=0.35)
        canvas.outlined(BANANA, -band(canvas.v, 0.08, 0.84), 0.008)

    def pack(canvas):
        canvas.fill(palette.ORANGE)
        canvas.outlined(BANANA, np.abs(np.abs(canvas.x) - 0.35) - 0.09, 0.03)

    def cord(gore):
        top = canopy(gore / gores, 0)
        foot = (np.sign(round(top[0], 3)) * 0.55, 0.95, 3.1)
        return Piece(
            shapes.tube([(*foot, 0.06), (*top, 0.08)], 3), palette.CREAM, glow=0.5, texels=0.4
        )

    pieces = [
        Piece(shapes.sheet(canopy, 2 * gores, 4), paint, glow=0.25),
        *map(cord, (0, 1, 2, 6, 7)),
    ]
    pieces.append(
        Piece(shapes.ball(0.85, 0.55, 0.85, sides=6, rings=4).moved(0, 1.1, 2.7), pack, texels=1.5)
    )
    return Figure("parachute", [Part("spadochron", monkey.TORSO, pieces)], 256)


def bike():
    """A fat-tyred electric scooter, since the rider stands."""
    axle = TYRE_BOTTOM + 1.3
    wheels = [Piece(_wheel().moved(0, y, axle), _paint_wheel, gloss=0.2) for y in (-2.9, 2.5)]
    return Figure(
        "bike", [Part("rama", (0, 0, 0), _frame(axle)), Part("kola", (0, 0, 0), wheels)], 256, 1.2
    )


def _wheel():
    return shapes.lathe([(0, -0.4), (1.0, -0.55), (1.3, 0), (1.0, 0.55), (0, 0.4)], 14).turned(y=90)


def _paint_wheel(canvas):
    radius = np.hypot(canvas.x, canvas.y)
    canvas.fill(RUBBER)
    canvas.fill(
        "#5a566c", overlap(stripes(canvas.u + np.abs(canvas.z) * 0.06, 1 / 12, 0.035), 1.0 - radius)
    )
    canvas.outlined(BANANA, radius - 0.72, 0.07, WHITE)
    canvas.fill(IRON, overlap(stripes(canvas.u, 0.2, 0.09), band(radius, 0.3, 0.58)))
    canvas.fill(STEEL, radius - 0.17)


def _frame(axle):
    def deck(canvas):
        canvas.fill(BIKE_PAINT)
        canvas.fill(RUBBER, overlap(np.abs(canvas.x) - 0.9, np.abs(canvas.y) - 1.3, -canvas.z))
        canvas.fill(WHITE, np.abs(canvas.z) - 0.07)

    def fender(canvas):
        canvas.fill(BIKE_PAINT)
        canvas.fill(WHITE, np.abs(canvas.x) - 0.16)

    def battery(canvas):
        canvas.fill(BANANA)
        canvas.fill(IRON, 0.62 - np.abs(canvas.z))
        canvas.fill(INK, bolt(canvas.z, canvas.x, 0.45))

    def lamp(canvas):
        canvas.fill(BIKE_PAINT)
        canvas.outlined("#fff7a8", 0.22 - canvas.z, 0.12, STEEL)

    def grips(canvas):
        canvas.fill(STEEL)
        canvas.fill(RED, 1.1 - np.abs(canvas.x))

    def mudguard(y):
        path = [
            (0, y - 1.4 * np.cos(a), axle + 1.4 * np.sin(a), r)
            for a, r in ((0.3, 0), (0.9, 0.7), (1.9, 0.75), (2.9, 0.4))
        ]
        return Piece(shapes.tube(path, 6, flat=0.45, segments=5), fender, gloss=0.8)

    x, y, z = monkey.HAND
    bar = [
        (-x - 0.65, y + 0.1, z, 0.17),
        (-0.7, y - 0.4, z, 0.15),
        (0.7, y - 0.4, z, 0.15),
        (x + 0.65, y + 0.1, z, 0.17),
    ]
    column = [(0, -1.3, -0.4, 0.5), (0, -1.9, 1.0, 0.62), (0, y - 0.45, z + 0.1, 0.3)]
    return [
        Piece(shapes.box(1.2, 1.65, 0.3, 0.2).moved(0, -0.15, -0.3), deck, gloss=0.5),
        mudguard(-2.9),
        mudguard(2.5),
        Piece(shapes.tube(column, 5), fender, gloss=0.8),
        Piece(shapes.tube(bar, 4, across=(0, 0, 1)), grips, gloss=0.8),
        Piece(
            shapes.lathe([(0, -0.6), (0.58, 0.25), (0, 0.45)], 8).turned(x=90).moved(0, -2.3, 2.2),
            lamp,
            glow=0.6,
        ),
        Piece(
            shapes.lathe([(0, -0.9), (0.52, -0.85), (0.52, 0.85), (0, 0.9)], 6)
            .turned(y=90)
            .moved(0, 2.1, 1.75),
            battery,
            gloss=0.5,
        ),
    ]
