"""Parts of buildings, and the plain buildings that several places use."""

import numpy as np

from art.places import swatches as sw
from art.places.props.things import ladder, round_top_outline, round_topped
from art.places.shapes import ball, beam, box, cylinder, dome, join, lathe, plate, skirt, slab, tube


def door(width=52, height=84, frame=sw.DARK_WOOD, leaf=sw.PLANKS):
    opening = plate(round_top_outline(width, height), leaf).at(z=7)
    return round_topped(width + 16, height + 8, 10, frame) + opening


def window(size=34, frame=sw.DARK_WOOD, glass=sw.WINDOW):
    """About its middle."""
    half = size / 2
    bars = plate([(2, -half), (2, half), (-2, half), (-2, -half)], frame).at(z=8)
    return door(size, size * 1.2, frame, glass).at(y=-size * 0.6) + bars + bars.rolled(90)


def roof(width, depth, rise, swatch, thickness=14):
    """Two slopes whose ridge runs along z; the eaves are at y = 0."""
    run = np.hypot(width / 2, rise)
    slope = box(thickness, run + 6, depth, swatch).at(y=-6)
    slope = slope.rolled(np.degrees(np.arctan2(width / 2, rise))).at(width / 2, thickness / 2)
    ridge = box(20, 16, depth + 10, swatch.like(0.4), 5).at(y=rise + thickness / 2 - 4)
    return slope.paired() + ridge


def house(width, height, depth, wall, tiles, timber=sw.DARK_WOOD):
    """Its gable, with a door and windows, faces +z."""
    rise = width * 0.52
    gable = slab([(-width / 2, 0), (width / 2, 0), (0, rise)], depth, wall).at(y=height)
    post = box(16, height, 16, timber).at(width / 2 - 4, 0, depth / 2 - 4)
    front = door().at(-width * 0.18) + window().at(width * 0.24, height * 0.55)
    front += window(30).at(y=height + rise * 0.36)
    front += box(width + 10, 13, 12, timber).at(y=height - 6)
    side = window().turned(90).at(width / 2, height * 0.55)
    return (
        box(width + 14, 44, depth + 14, sw.MASONRY, 5).at(y=-28)
        + box(width, height, depth, wall)
        + gable
        + front.at(z=depth / 2 + 2)
        + (post + post.scaled(1, 1, -1) + side).paired()
        + roof(width + 56, depth + 44, rise + 28, tiles).at(y=height - 26)
    )


def chimney(height=110):
    smoke = join(
        ball(radius, sw.WHITE, 6, 4).at(drift, height + up)
        for radius, drift, up in ((12, 2, 26), (17, 14, 56), (23, 36, 92))
    )
    return box(34, height, 34, sw.MASONRY) + box(44, 12, 44, sw.STONE, 3).at(y=height - 4) + smoke


def thatched_roof(radius, height):
    lower = skirt(radius, height * 0.8, sw.THATCH, 20, 0.09, 0.62)
    middle = skirt(radius * 0.7, height * 0.62, sw.THATCH, 16, 0.12, 0.55).at(y=height * 0.33)
    knot = lathe([(13, -14), (8, 4), (19, 26), (0, 20)], sw.THATCH, 6).at(y=height * 0.93)
    return lower + middle + knot


def hut(radius=78, height=110):
    wall = lathe([(radius, 0), (radius, height)], sw.WOOD, 16).striped(16)
    windows = join(window(26).at(0, height * 0.5, radius - 2).turned(t) for t in (-58, 58))
    entrance = door(44, 76, leaf=sw.SHADOW).at(z=radius - 2)
    return wall + windows + entrance + thatched_roof(radius * 1.5, radius * 1.5).at(y=height - 14)


def deck(radius, rail=True):
    """A round platform whose top is y = 0; the rail leaves a gap at the front."""
    boards = lathe(
        [(0, -16), (radius, -14), (radius, 0), (0, 0)], sw.PLANKS, 10, True, [0, 0, 0.1, 1]
    )
    if not rail:
        return boards
    angle = np.radians(np.linspace(22, 338, 10))
    feet = np.stack([np.sin(angle), 0 * angle, np.cos(angle)], -1) * (radius - 9)
    posts = join(beam(foot, foot + (0, 44, 0), 5.5, sw.DARK_WOOD) for foot in feet)
    return boards + posts + tube(feet + (0, 36, 0), 3.5, sw.ROPE, 3)


def stilt_hut(height=110):
    legs = beam((0, -15, 100), (0, height, 86), 11, sw.DARK_WOOD).around(5, 36)
    steps = ladder((0, -5, 165), (0, height + 10, 112), 4)
    return legs + steps + (deck(122) + hut()).at(y=height)


def battlements(radius, swatch, count=8):
    ring = lathe(
        [(radius * 0.82, -26), (radius, -4), (radius, 18), (0, 18)], swatch.like(0.7), count * 2
    )
    merlon = box(radius * 3.4 / count, 30, 18, swatch.like(0.9), 4).at(0, 16, radius - 10)
    return ring + merlon.around(count)


def bricks(rng, radius, height, swatch, count=12):
    """Single stones that stand out of a round wall."""
    return join(
        box(rng.uniform(24, 36), 15, 10, swatch.like(index % 2))
        .at(0, rng.uniform(0.08, 0.85) * height, radius - 2)
        .turned(rng.uniform(-110, 110))
        for index in range(count)
    )


def spire(radius, height, swatch):
    profile = np.array([(0, 0.02), (1, 0), (0.62, 0.26), (0.28, 0.62), (0, 1)]) * (radius, height)
    return lathe(profile, swatch, 10)


def bridge(length=280, width=110):
    """Arches along z."""

    def rise(t):
        return 44 * (1 - t**2)

    planks = join(
        box(width, 9, length / 10, sw.WOOD.like(0.5 + 0.5 * (i % 2)))
        .pitched(t * 32)
        .at(0, rise(t), t * length / 2)
        for i, t in enumerate(np.linspace(-1, 1, 11))
    )
    feet = np.array([(width / 2 - 4, rise(t), t * length / 2) for t in np.linspace(-1, 1, 5)])
    posts = join(box(12, 70, 12, sw.DARK_WOOD, 3).at(*foot - (0, 14, 0)) for foot in feet)
    return planks + (posts + tube(feet + (0, 42, 0), 5.5, sw.WOOD, 4)).paired()


def column(rng, swatch=sw.MOSSY_STONE):
    """Whole or broken."""
    height = rng.choice([80, 130, 210, 210])
    fluted = lathe([(27, 16), (24, height)], swatch, 12, wobble=np.tile([1, 0.88], 6))
    shape = box(70, 30, 70, swatch, 6).at(y=-10) + fluted
    if height < 200:
        return shape + dome(24, 12, swatch, 5, 1).toned(0.8, 1).at(y=height - 2)
    return shape + box(52, 26, 52, swatch, taper=1.35).at(y=height - 2)


def ruined_wall(rng, swatch=sw.MOSSY_STONE):
    blocks = []
    for row, count in enumerate((3, 2, 1 + rng.integers(2))):
        for index in range(count):
            block = box(54, 38, 42, swatch, 5).toned(0.2 * row, 0.6 + 0.2 * row)
            blocks.append(
                block.turned(rng.uniform(-7, 7)).at(index * 56 - 56 + row % 2 * 26, row * 37 - 6)
            )
    return join(blocks)


def monkey_head(fur, face, eyes, jaw_drop=0):
    """A carved head, 200 wide with its ears and as tall, that sits on y = 0."""
    ear = cylinder(30, 20, fur, 8).pitched(90).at(88, 104, -8)
    ear += cylinder(17, 4, face, 6).pitched(90).at(91, 104, 11)
    socket = ball(33, face, 8, 4).scaled(1, 1.1, 0.6).at(26, 112, 56)
    eye = ball(13, eyes, 6, 4).at(26, 112, 69)
    brow = box(52, 15, 26, fur, 5).rolled(14).at(29, 130, 66)
    nostril = ball(5, sw.SHADOW, 5, 2).at(9, 82, 90)
    muzzle = ball(50, face, 10, 5).scaled(1.1, 0.78, 0.85).at(0, 56, 52)
    mouth = ball(36, sw.SHADOW, 8, 4).scaled(1.1, 0.16 + jaw_drop, 0.55).at(0, 48, 77)
    skull = ball(80, fur, 10, 6).scaled(1, 1.12, 0.9).at(y=88)
    return skull + muzzle + mouth + (ear + socket + eye + brow + nostril).paired()
