"""The common thief: dark fur, a mask and a burglar's jersey.

The walk turns the arms from 0 to 90 degrees, so at rest they reach forward; that also puts the
hands on the bike's handlebar.
"""

from art.common import palette, shapes
from art.common.palette import THIEF_FUR, WHITE
from art.figures import ape
from art.figures.face import Features
from art.figures.figure import Figure, Part, Piece
from art.figures.paint import stripes

TORSO = (0, 0, 2.4)
NECK = (0, 0, 3.6)
HEAD_CENTRE = (0, -0.1, 5.0)
HEAD_RADIUS = 1.7
HEAD_TILT = (-10, 0, 0)
HAND = (1.65, -1.4, 2.35)

FEATURES = Features(
    fur=THIEF_FUR,
    skin="#f3c596",
    iris="#f0a010",
    brow="#2b1510",
    eye_size=(0.235, 0.25),
    mask="#2a2140",
)


def build(expression="sly"):
    left_arm = Part("lArm", (0.8, 0, 3.2), arm(), "body")
    left_leg = Part("lLeg", (0.5, 0, 1.5), _leg(), "body")
    parts = [
        Part("body", TORSO, [torso(), tail()]),
        Part("head", NECK, head(expression), "body"),
        left_arm,
        left_arm.mirrored("rArm"),
        left_leg,
        left_leg.mirrored("rLeg"),
    ]
    return Figure("monkey", parts, shadow_reach=1.2)


def head(expression):
    tuft = [
        ape.lock((0, -0.2, 0.82), (0, -0.26, 1.08), (0.04, -0.06, 1.3), 0.17, THIEF_FUR, 3),
        ape.lock((0.1, 0, 0.82), (0.2, 0.06, 1.04), (0.36, 0.22, 1.16), 0.15, THIEF_FUR, 3),
        ape.lock((-0.1, 0, 0.82), (-0.2, 0.06, 1.04), (-0.36, 0.22, 1.16), 0.15, THIEF_FUR, 3),
    ]
    pieces = [ape.head(FEATURES, expression, 16, 9), *ape.ears(FEATURES, 0.4, 10), *tuft]
    return ape.place(
        pieces + ape.mask_knot(FEATURES.mask, 0.18), HEAD_CENTRE, HEAD_RADIUS, HEAD_TILT
    )


def torso():
    def paint(canvas):
        ape.coat(THIEF_FUR, 4)(canvas)
        canvas.outlined(WHITE, 1.75 - canvas.z, 0.04)
        canvas.fill(palette.PURPLE, stripes(canvas.z - 1.9, 0.64, 0.32) + (canvas.z < 1.74))

    profile = [(0, 1.05), (0.9, 1.35), (1.18, 2.1), (1.0, 3.1), (0.4, 3.9)]
    return Piece(shapes.lathe(profile, 10).scaled(1, 0.88, 1), paint)


def tail():
    path = [(0, 0.7, 1.6, 0.22), (0, 1.7, 1.45, 0.2), (0.1, 2.45, 2.0, 0.2), (0.2, 2.5, 2.9, 0.2)]
    path += [(0.3, 2.9, 3.5, 0.22), (0.4, 3.45, 3.3, 0.24), (0.4, 3.4, 2.8, 0)]
    return Piece(shapes.tube(path, 4, segments=11), ape.coat(THIEF_FUR, 4), texels=0.6)


def arm():
    def paint(canvas):
        ape.coat(THIEF_FUR, 4)(canvas)
        canvas.outlined(WHITE, canvas.v - 0.6, 0.015)
        canvas.fill(palette.PURPLE, stripes(canvas.v - 0.53, 0.28, 0.14) + (canvas.v > 0.6))

    path = [
        (0.5, 0, 3.25, 0.25),
        (1.05, -0.08, 3.1, 0.38),
        (1.55, -0.55, 2.55, 0.3),
        (1.65, -1.2, 2.37, 0.27),
    ]
    hand = ape.paw((0.46, 0.52, 0.42), FEATURES.skin)
    return [Piece(shapes.tube(path, 5, across=(0, 1, 0)), paint), *ape.place([hand], HAND)]


def _leg():
    path = [(0.62, 0, 0.2, 0.28), (0.6, -0.05, 1.0, 0.37), (0.42, 0, 1.8, 0.44)]
    foot = ape.paw((0.48, 0.78, 0.32), FEATURES.skin, 7)
    leg = Piece(shapes.tube(path, 5), ape.coat(THIEF_FUR, 4), texels=0.7)
    return [leg, *ape.place([foot], (0.68, -0.3, 0.29), turn=(0, 0, 12))]
