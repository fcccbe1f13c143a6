"""The shared look: the palette, outlined cel shading, carved wood and glossy faces."""
import random
from typing import NamedTuple

from art.pictures.svg import (
    arc, at, box, circle, clip, ellipse, fill, linear, mix, polar, radial, rounded, smooth,
    star_points, stroke,
)

INK = "#35170a"


class Tone(NamedTuple):
    light: str
    mid: str
    dark: str

    def towards(self, colour, share):
        return Tone(*(mix(own, colour, share) for own in self))


WOOD = Tone("#e0a358", "#c07c38", "#8e4f20")
PALE_WOOD = Tone("#f7d596", "#e8b56c", "#c58844")
DARK_WOOD = Tone("#7d4722", "#5e3216", "#42200d")
LEAF = Tone("#a6e639", "#58b828", "#237d2a")
DEEP_LEAF = Tone("#4fb845", "#238a3c", "#125a36")
YELLOW = Tone("#fff58a", "#ffd81f", "#f5a012")
GOLD = Tone("#ffec7a", "#fdbb1c", "#dc7c0a")
ORANGE = Tone("#ffc94d", "#ff8f1a", "#dd520c")
RED = Tone("#ff8a66", "#ee3b2a", "#ad1620")
GREEN = Tone("#c4f850", "#62cc22", "#248c1e")
BLUE = Tone("#84e2ff", "#27a2f2", "#1560c4")
TEAL = Tone("#8ffbe0", "#1fcdb4", "#0c8590")
PURPLE = Tone("#e5a2ff", "#a650ee", "#6526b4")
PINK = Tone("#ffb8d8", "#ff66a8", "#cc2c7c")
CREAM = Tone("#ffffff", "#fff8e4", "#f3d9a6")
STONE = Tone("#dcdde0", "#a6abb8", "#6d7388")
ICE = Tone("#ffffff", "#c4f1ff", "#72c2f2")


def _beyond(data, dx, dy, colour, opacity):
    """Covers all but the shifted shape. Clipped to the shape, that is a crescent on one side."""
    return at(dx, dy, fill("M-4000,-4000H4000V4000H-4000Z" + data, colour, opacity, "evenodd"))


def solid(data, tone, line=3, bevel=3, inside="", ink=INK):
    """An outlined shape lit from above. `line` is the outline's width; `inside` lies on it."""
    lighting = ""
    if bevel:
        lighting = (
            _beyond(data, -bevel * 0.4, -bevel * 1.3, mix(tone.dark, ink, 0.3), 0.55)
            + _beyond(data, bevel * 0.3, bevel * 0.8, "#ffffff", 0.5)
        )
    outline = stroke(data, ink, line * 2) if line else ""
    surface = clip(data, inside + lighting) if inside or lighting else ""
    return outline + fill(data, linear(*tone)) + surface


def hollow(data, tone=DARK_WOOD, depth=3, inside=""):
    """A recess carved into a surface."""
    return (
        at(0, depth * 0.5, stroke(data, "#ffe6b0", 3, 0.55))
        + fill(data, linear(tone.dark, tone.mid))
        + clip(data, inside + _beyond(data, 0, depth, "#140600", 0.4))
        + stroke(data, INK, 2.2)
    )


def inked(data, colour, width, line=3):
    """A thick outlined stroke."""
    return stroke(data, INK, width + line * 2) + stroke(data, colour, width)


def grain(x, y, width, height, seed, strength=1):
    """Wood fibres running across an area, with the odd knot."""
    rng = random.Random(seed)
    marks = ""
    for _ in range(int(height * max(width, 120) / 900) + 3):
        length = rng.uniform(40, 190)
        left, level = x + rng.uniform(-40, width), y + rng.uniform(0, height)
        upper = [(left + length * i / 4, level + rng.uniform(-1.6, 1.6)) for i in range(5)]
        lower = [(px, py + rng.uniform(0.8, 2.4)) for px, py in upper[3:0:-1]]
        colour, opacity = rng.choice([("#4a1f06", 0.26), ("#4a1f06", 0.16), ("#ffe2a8", 0.2)])
        marks += fill(smooth(upper + lower), colour, opacity * strength)
    for _ in range(int(width * height / 16000)):
        kx, ky = x + rng.uniform(0, width), y + rng.uniform(0.25, 0.75) * height
        marks += fill(ellipse(kx, ky, 5, 2.4), "#4a1f06", 0.35 * strength)
        marks += stroke(
            ellipse(kx, ky, 11, 5) + ellipse(kx, ky, 20, 8), "#4a1f06", 1.1, 0.22 * strength
        )
    return marks


def nail(x, y, radius=3.2):
    return (
        solid(circle(x, y, radius), STONE, 1.3, 0)
        + fill(circle(x - radius * 0.3, y - radius * 0.35, radius * 0.3), "#fff")
    )


def plank(x, y, width, height, tone=WOOD, seed=0, line=3, nails=True):
    """A hand-sawn board with a split at each end."""
    rng = random.Random(seed)
    right, bottom = x + width, y + height
    slack, split = min(2.5, height * 0.04), min(13, height * 0.25)

    def inset():
        return rng.uniform(0, slack)

    a, b = y + height * rng.uniform(0.55, 0.7), y + height * rng.uniform(0.3, 0.45)
    gap = min(3.5, height * 0.06)
    outline = rounded(
        [
            (x + inset(), y + inset()),
            (x + width * 0.45, y + inset()),
            (right - inset(), y + inset()),
            (right, a - gap),
            (right - split, a),
            (right, a + gap),
            (right - inset(), bottom - inset()),
            (x + width * 0.6, bottom - inset()),
            (x + inset(), bottom - inset()),
            (x, b + gap),
            (x + split, b),
            (x, b - gap),
        ],
        min(9, height * 0.2),
    )
    board = solid(outline, tone, line, min(3.5, height * 0.07), grain(x, y, width, height, seed))
    if nails:
        margin = min(12, height * 0.22)
        board += "".join(
            nail(px, py)
            for px in (x + margin, right - margin)
            for py in (y + margin, bottom - margin - 1)
        )
    return board


def boards(x, y, width, height, count, tone=WOOD, seed=0):
    """A wall of horizontal boards, to be clipped by whatever frames it."""
    rng = random.Random(seed)
    pitch = height / count
    wall = ""
    for row in range(count):
        shade = tone.towards(tone.mid, 0.5).towards(rng.choice(tone), 0.25)
        top = y + row * pitch
        wall += solid(
            box(x - 9, top, width + 18, pitch),
            shade,
            1,
            0,
            grain(x, top, width, pitch, seed * 31 + row),
        )
        wall += fill(box(x, top + 1, width, 2), "#ffe2a8", 0.2)
    return wall


def frame(x, y, width, height, inside, border=11, radius=22, tone=WOOD, seed=0, line=3):
    """A carved frame round a picture."""
    window = box(x + border, y + border, width - 2 * border, height - 2 * border, radius * 0.65)
    return (
        solid(
            box(x, y, width, height, radius),
            tone,
            line,
            min(3, border * 0.3),
            grain(x, y, width, height, seed),
        )
        + hollow(window, inside=inside)
    )


def gem(radius, tone):
    """A glossy round face about the origin."""
    r = radius
    return (
        fill(circle(0, 0, r), radial(*tone, centre=(0.5, 0.25), radius=0.8))
        + clip(
            circle(0, 0, r),
            fill(
                ellipse(0, r * 0.98, r * 0.7, r * 0.36),
                radial((0, tone.light, 0.8), (1, tone.light, 0)),
            ),
        )
        + fill(
            ellipse(0, -r * 0.47, r * 0.72, r * 0.45), linear((0, "#fff", 0.65), (1, "#fff", 0.04))
        )
        + stroke(arc(r * 0.84, 203, 232), "#fff", r * 0.085, 0.85)
        + stroke(circle(0, 0, r), INK, 2.4)
    )


def ring(radius, border, tone=WOOD, seed=0, line=3):
    """A slice of trunk about the origin, with growth rings and cracks in its outer `border`."""
    rng = random.Random(seed)
    marks = ""
    for _ in range(16):
        start = rng.uniform(0, 360)
        marks += stroke(
            arc(radius - border * rng.uniform(0.2, 0.8), start, start + rng.uniform(15, 60)),
            "#4a1f06",
            0.9,
            0.3,
        )
    for angle in (28, 152, 262):
        angle += rng.uniform(-14, 14)
        marks += fill(
            rounded(
                [
                    polar(radius + 1, angle - 2.5),
                    polar(radius - border * 0.7, angle),
                    polar(radius + 1, angle + 2.5),
                ],
                0,
            ),
            INK,
            0.75,
        )
    return solid(circle(0, 0, radius), tone, line, border * 0.24, marks)


def lozenge(x, y, width, height, tone, line=2.2):
    """A glossy oblong face."""
    radius = min(height * 0.45, 24)
    shine = fill(
        box(x + radius * 0.4, y + height * 0.08, width - radius * 0.8, height * 0.38, radius * 0.7),
        linear((0, "#fff", 0.6), (1, "#fff", 0.08)),
    )
    return solid(box(x, y, width, height, radius), tone, line, height * 0.055, shine)


def wide_button(width, height, tone):
    """A glossy face set in wood, filling the picture."""
    border = max(3.5, height * 0.1)
    return (
        solid(
            box(3, 3, width - 6, height - 6, min(height * 0.5, 28)),
            WOOD,
            2.8,
            border * 0.3,
            grain(0, 0, width, height, 3),
        )
        + lozenge(3 + border, 2.5 + border, width - 6 - 2 * border, height - 6 - 2 * border, tone)
    )


def ribbon(width, height, tone=RED, sag=10):
    """A banner about the origin, arched by `sag`, with folded tails."""
    w, h = width / 2, height / 2
    tail = solid(
        rounded(
            [
                (w - h, -h * 0.45),
                (w + h * 1.3, -h * 0.2),
                (w + h * 0.7, h * 0.55),
                (w + h * 1.2, h * 1.55),
                (w - h, h * 1.35),
            ],
            3,
        ),
        tone.towards(INK, 0.22),
        3,
        2,
    )
    tail += fill(f"M{w - h},{h * 1.35}L{w},{h}L{w - h},{h * 0.5}Z", INK)
    band = f"M{-w},{-h}Q0,{-h - sag * 2} {w},{-h}L{w},{h}Q0,{h - sag * 2} {-w},{h}Z"
    stitches = "".join(
        stroke(f"M{-w},{y}Q0,{y - sag * 2} {w},{y}", "#ffe9a8", 1.4, 0.7, "5 5")
        for y in (-h * 0.74, h * 0.7)
    )
    return tail + at(0, 0, tail, flip=True) + solid(band, tone, 3, 2.5, stitches)


def rays(x, y, radius, colour, opacity, count=14):
    """A sunburst that fades outwards."""
    wedges = "".join(
        rounded(
            [
                (x, y),
                polar(radius * 1.1, i * 360 / count, x, y),
                polar(radius * 1.1, (i + 0.5) * 360 / count, x, y),
            ],
            0,
        )
        for i in range(count)
    )
    return clip(wedges, glow(x, y, radius, colour, opacity))


def glow(x, y, radius, colour, opacity=1, squash=1):
    return fill(
        ellipse(x, y, radius, radius * squash),
        radial(
            (0, colour, opacity),
            (0.35, colour, opacity * 0.62),
            (0.7, colour, opacity * 0.18),
            (1, colour, 0),
        ),
    )


def sparkle(x, y, radius, colour="#ffffff"):
    return at(x, y, fill(rounded(star_points(4, radius, radius * 0.2), radius * 0.25), colour))
