"""The apes' faces, painted from the front on a head of radius 1."""

from dataclasses import dataclass
from typing import Optional

import numpy as np

from art.common import palette
from art.common.palette import INK, WHITE, mix
from art.figures.paint import arc, melted, oval, overlap, polygon, stripes, stroke, union


@dataclass(frozen=True)
class Expression:
    lid: float = 0.0  # share of the eye that the upper lid covers
    frown: float = 0.0  # slope of lids and brows; positive is down toward the nose
    brow_lift: float = 0.0
    pupil: float = 1.0
    gaze: tuple = (0.0, 0.0)
    eyes: str = "open"  # or "shut" (smiling arcs) or "spiral"
    smile: float = 0.12  # how far the mouth's corners rise
    smirk: float = 0.0  # how much higher one corner is
    mouth_width: float = 0.4
    gape: float = 0.15
    clenched: bool = False  # the mouth is all teeth


EXPRESSIONS = {
    "brave": Expression(
        frown=0.2, brow_lift=0.01, pupil=1.08, smile=0.11, smirk=0.015, mouth_width=0.29, gape=0.16
    ),
    "happy": Expression(frown=-0.15, brow_lift=0.05, smile=0.14, gape=0.24),
    "laughing": Expression(frown=-0.2, brow_lift=0.04, eyes="shut", smile=0.14, gape=0.27),
    "angry": Expression(lid=0.27, frown=0.6, pupil=0.8, smile=-0.07, gape=0.19, clenched=True),
    "shocked": Expression(
        frown=-0.35, brow_lift=0.09, pupil=0.5, smile=-0.07, mouth_width=0.17, gape=0.28
    ),
    "sly": Expression(
        lid=0.28,
        frown=0.42,
        gaze=(0.035, -0.02),
        smile=0.15,
        smirk=0.05,
        mouth_width=0.47,
        gape=0.19,
        clenched=True,
    ),
    "dizzy": Expression(
        frown=-0.4, brow_lift=0.05, eyes="spiral", smile=-0.03, smirk=-0.06, mouth_width=0.27
    ),
    "sad": Expression(
        lid=0.2, frown=-0.45, pupil=1.1, gaze=(0, -0.02), smile=-0.1, mouth_width=0.24, gape=0.02
    ),
    "asleep": Expression(lid=1.0, frown=-0.15, smile=0.0, mouth_width=0.09, gape=0.11),
}


@dataclass(frozen=True)
class Features:
    fur: str
    skin: str
    iris: str
    brow: str
    eye: tuple = (0.34, 0.14)
    eye_size: tuple = (0.235, 0.29)
    nose_size: float = 1.0
    mask: Optional[str] = None
    lashes: bool = False
    tusks: bool = False


def paint_head(canvas, features, expression):
    canvas.fur(
        features.fur, mix(features.fur, "#fff0c0", 0.4), mix(features.fur, "#5a1408", 0.5), 8
    )
    # Moving the back of the head out of the picture keeps the face off it.
    x = canvas.x + np.copysign(np.maximum(canvas.y + 0.12, 0) * 4, canvas.x)
    z = canvas.z
    _skin(canvas, features, x, z)
    if features.mask:
        _mask(canvas, features, np.abs(x), z)
    for side in (-1, 1):
        _eye(canvas, features, expression, x * side - features.eye[0], z - features.eye[1], side)
    _nose(canvas, features, np.abs(x) / features.nose_size, (z + 0.235) / features.nose_size)
    _mouth(canvas, features, expression, x, z)


def _skin(canvas, features, x, z):
    out = np.abs(x)
    patch = melted(
        0.035, oval(out, z, (0.35, 0.19), (0.39, 0.49)), oval(out, z, (0, -0.42), (0.84, 0.44))
    )
    canvas.fill(mix(features.fur, "#7a2408", 0.5), patch - 0.03, soft=0.06, opacity=0.7)
    canvas.fill(features.skin, patch)
    warm = mix(features.skin, "#d0603a", 0.5)
    canvas.fill(warm, np.abs(patch + 0.02) - 0.02, soft=0.05, opacity=0.4)
    canvas.fill(
        mix(features.skin, WHITE, 0.5),
        oval(out, z, (0, -0.38), (0.5, 0.22)),
        soft=0.25,
        opacity=0.7,
    )
    if features.lashes:
        canvas.fill("#ff7a6a", oval(out, z, (0.6, -0.27), (0.16, 0.1)), soft=0.12, opacity=0.6)


def _mask(canvas, features, out, z):
    height = features.eye[1]
    around = np.abs(z - height - 0.04) - 0.14
    shape = melted(
        0.05, around, oval(out, z, (0.42, height + 0.03), (0.44, features.eye_size[1] + 0.06))
    )
    canvas.outlined(features.mask, shape, 0.015, mix(features.mask, INK, 0.6))
    canvas.fill(WHITE, np.abs(shape + 0.045) - 0.008, opacity=0.16)


def _eye(canvas, features, expression, a, b, side):
    """`a` runs outward from the middle of the eye and `b` upward."""
    width, height = features.eye_size
    _brow(canvas, features, expression, a, b - height * (1 - min(expression.lid, 0.3)))
    line = WHITE if features.mask else INK
    if expression.eyes == "shut" or expression.lid >= 1:
        bend = 0.12 if expression.eyes == "shut" else -0.09
        canvas.fill(
            line,
            stroke(
                a,
                b,
                arc((-width * 0.8, -0.05, 0.015), (0, bend - 0.05, 0.038), (width, -0.05, 0.02)),
            ),
        )
        return
    ball = oval(a, b, (0, 0), (width, height))
    lid = b - height * (1 - 2 * expression.lid) - a * expression.frown
    opening = overlap(ball, lid)
    canvas.fill(INK if features.mask else mix(features.skin, INK, 0.6), opening - 0.013)
    canvas.fill(
        INK, overlap(oval(a, b, (0.01, 0.035), (width + 0.012, height + 0.012)), lid - 0.05)
    )
    if features.lashes:
        for turn in (0.35, 0.72):
            root = np.array([width * np.cos(turn), height * np.sin(turn)])
            canvas.fill(
                INK, stroke(a, b, [(*root, 0.03), (*(root + (0.095, 0.05 * turn + 0.025)), 0.004)])
            )
    canvas.fill(WHITE, opening)
    if expression.eyes == "spiral":
        spiral = stripes(np.hypot(a, b) - 0.1 * np.arctan2(b, a) / (2 * np.pi), 0.1, 0.04)
        canvas.fill(INK, overlap(spiral, opening + 0.02))
    else:
        _iris(canvas, features, expression, a * side, b, side, opening)


def _iris(canvas, features, expression, x, z, side, opening):
    radius = features.eye_size[0] * (0.6 if features.mask else 0.78) * expression.pupil
    x, z = (x + 0.045 * side - expression.gaze[0]) / radius, (
        z + 0.015 - expression.gaze[1]
    ) / radius / 1.15

    def spot(colour, centre, size, **options):
        shape = oval(x, z, centre, (size, size)) * radius
        canvas.fill(colour, overlap(shape, opening), **options)

    spot(mix(features.iris, INK, 0.7), (0, 0), 1.0)
    spot(features.iris, (0, -0.05), 0.86)
    spot(mix(features.iris, "#ffffa0", 0.55), (0, -0.42), 0.45, soft=0.03)
    spot("#140a10", (0, 0.08), 0.64)
    canvas.fill("#50507a", overlap(opening, -opening - 0.05, -z), soft=0.03, opacity=0.25)
    spot("#ffffff", (-0.33, 0.36), 0.3)
    spot("#ffffff", (0.36, -0.33), 0.13)


def _brow(canvas, features, expression, a, b):
    b = b - 0.115 - expression.brow_lift - a * expression.frown * 0.9
    weight = 0.03 if features.lashes else 0.052
    canvas.fill(
        features.brow,
        stroke(a, b, arc((-0.17, -0.015, weight), (0.01, 0.025, weight), (0.2, -0.04, 0.012))),
    )


def _nose(canvas, features, out, z):
    tip = melted(
        0.02, oval(out, z, (0, 0.015), (0.115, 0.052)), oval(out, z, (0, -0.015), (0.055, 0.055))
    )
    canvas.fill(mix(features.skin, "#6a2010", 0.5), tip - 0.015, soft=0.05, opacity=0.6)
    canvas.fill(mix(features.skin, "#4a120c", 0.8), tip)
    canvas.fill(INK, oval(out, z, (0.055, -0.005), (0.028, 0.018)))
    canvas.fill(WHITE, oval(out, z, (0, 0.04), (0.05, 0.013)), soft=0.02, opacity=0.6)


def _mouth(canvas, features, expression, x, z):
    def upper_lip(along):
        return (
            -0.455
            + expression.smile * along**2
            + expression.smirk * along
            + min(expression.smile, 0) * -0.4
        )

    def depth(along):
        return expression.gape * np.clip(1 - np.abs(along) ** 2.6, 0, 1) ** 0.6

    width, steps = expression.mouth_width, np.sin(np.linspace(-np.pi / 2, np.pi / 2, 15))
    outline = [(s * width, upper_lip(s)) for s in steps] + [
        (s * width, upper_lip(s) - depth(s)) for s in steps[::-1]
    ]
    mouth = polygon(x, z, outline)
    along = np.clip(x / width, -1, 1)
    below = upper_lip(along) - z
    canvas.outlined("#6a1220", mouth, 0.02)
    if expression.clenched:
        canvas.fill(WHITE, mouth)
        gaps = union(stripes(x + 0.065, 0.13, 0.014), np.abs(below - depth(along) / 2) - 0.006)
        canvas.fill("#6a5060", overlap(mouth, gaps))
    else:
        tongue = oval(x, below, (0.02, expression.gape), (width * 0.55, expression.gape * 0.42))
        canvas.fill("#ff6f7d", overlap(mouth, tongue))
        canvas.fill(WHITE, overlap(mouth, below - 0.05, np.abs(x) - width * 0.72))
    if expression.smile > 0:
        for side in (-1, 1):
            dimple = arc((-0.035, 0.035, 0.006), (0.012, 0.014, 0.015), (0.04, -0.03, 0.006), 4)
            canvas.fill(INK, stroke(x * side - width, z - upper_lip(side), dimple))
    if features.tusks:
        root = upper_lip(0.65) - depth(0.65)
        tusk = stroke(
            np.abs(x), z, [(width * 0.65, root + 0.03, 0.055), (width * 0.72, root + 0.25, 0.006)]
        )
        canvas.outlined(palette.mix(WHITE, palette.CREAM, 0.4), tusk, 0.014)
