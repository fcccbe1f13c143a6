"""What flashes up over a level: captions, spell bursts, frost, and the end menu's trimmings."""
import random

from art.common.paths import PACKAGED
from art.pictures import files, motifs
from art.pictures.buttons import rosette, save_centred
from art.pictures.catalogue import save
from art.pictures.lettering import words
from art.pictures.motifs import arrow, bunch, coin, curve, snowflake, star
from art.pictures.style import (
    BLUE, CREAM, GREEN, ICE, INK, ORANGE, PURPLE, RED, TEAL, YELLOW, Tone, glow, inked, plank, rays,
    solid, sparkle,
)
from art.pictures.svg import (
    at, box, circle, fade, fill, linear, polar, polygon, polyline, radial, rounded, star_points,
    stroke,
)


def blast(tone, seed, width=96, height=46):
    """The jagged balloon behind a caption, centred."""
    points = [(x * width, y * height) for x, y in star_points(13, 1, 0.66, random.Random(seed))]
    return solid(
        rounded(points, 1),
        tone,
        2.6,
        2,
        fill(polygon([(x * 0.78, y * 0.74) for x, y in points]), tone.light, 0.75),
    )


def snail():
    body = solid(
        "M-44,34C-30,20 10,22 20,14C18,-14 46,-16 46,6C46,28 34,38 16,38H-40Z",
        Tone("#f4ffb0", "#d0f060", "#90c030"),
        3.5,
        3,
    )
    eyes = "".join(
        inked(f"M{x},-4L{tip},-24", "#d0f060", 3, 2.4)
        + solid(circle(tip, -27, 6.5), CREAM, 2.4, 0)
        + fill(circle(tip + 1.5, -26, 2.8), INK)
        for x, tip in ((28, 24), (38, 42))
    )
    whorl = stroke(polyline([polar(2 + i * 0.38, i * 12, -12, 0) for i in range(66)]), INK, 3)
    return (
        eyes
        + body
        + stroke("M33,13q5,5 10,0", INK, 2.4)
        + solid(circle(-12, 0, 30), ORANGE, 3.5, 3, whorl)
    )


def _spell(tone, emblem):
    sparkles = "".join(
        sparkle(*polar(38 + i % 2 * 5, i * 45 + 12), 5 - i % 2 * 2) for i in range(8)
    )
    return (
        glow(0, 0, 50, tone.mid)
        + rays(0, 0, 50, tone.light, 1, 12)
        + stroke(circle(0, 0, 31), tone.light, 1.6, 0.9)
        + stroke(circle(0, 0, 35), tone.mid, 1, 0.8, "3 3")
        + sparkles
        + at(0, 0, emblem, 0.5)
    )


def _frost(width, height):
    """Ice that closes in from the edges and leaves the middle clear."""
    rng = random.Random(2)
    picture = fill(
        box(0, 0, width, height),
        radial((0.35, "#bfeaff", 0.04), (0.72, "#a8e0ff", 0.36), (1, "#f0fcff", 0.92), radius=0.7),
    )
    rim = [
        (x, y, turn) for x in range(0, width + 1, 22) for y, turn in ((-4, 180), (height + 4, 0))
    ]
    rim += [
        (x, y, turn) for y in range(0, height + 1, 22) for x, turn in ((-4, 90), (width + 4, -90))
    ]
    rng.shuffle(rim)
    for x, y, turn in rim:
        cornered = abs(x / width - 0.5) * abs(y / height - 0.5) * 4
        length, half = rng.uniform(22, 56) + cornered**2 * rng.uniform(20, 110), rng.uniform(
            9, 17
        )
        outline = polygon(
            [
                (-half, 0),
                (-half * 0.7, -length * 0.65),
                (0, -length),
                (half * 0.7, -length * 0.65),
                (half, 0),
            ]
        )
        shard = (
            fill(outline, linear("#ffffff", "#9fdcff"), 0.62)
            + fill(
                polygon([(0, 0), (0, -length), (half * 0.7, -length * 0.65), (half, 0)]),
                "#4aa8ec",
                0.3,
            )
        )
        picture += at(
            x, y, shard + stroke(outline, "#fff", 1.4, 0.9), turn=turn + rng.uniform(-20, 20)
        )
    for _ in range(46):
        dx, dy = polar(rng.uniform(0.36, 0.54), rng.uniform(0, 360))
        picture += fade(
            0.75,
            at(
                width * (0.5 + dx),
                height * (0.5 + dy),
                snowflake(),
                rng.uniform(0.14, 0.42),
                rng.uniform(0, 60),
            ),
        )
    return picture


def _award(tone, emblem, upper, lower):
    return (
        rosette(tone)
        + at(0, -14, emblem, 0.46)
        + words(upper, 0, 11, 19, fit=84, line=13)
        + words(lower, 0, 28, 21, YELLOW, 92, line=13)
    )


def bake():
    for name, tone, caption in (
        ("smash", ORANGE, words("SMASH!", 0, 0, 42, CREAM, 160, 8, 4)),
        (
            "super-smash",
            PURPLE,
            words("SUPER", 0, -18, 30, CREAM, arch=6, bounce=3, line=11)
            + words("SMASH!", 0, 12, 42, YELLOW, 166, 6, 4),
        ),
        ("boom", RED, words("BOOM!", 0, 0, 50, YELLOW, 160, 8, 5)),
    ):
        files.draw(
            PACKAGED / f"{name}.png", at(100, 50, blast(tone, len(name)) + caption), (200, 100)
        )
    dimming = radial((0, "#0c0618", 0.1), (0.55, "#0c0618", 0.32), (1, "#0c0618", 0.8), radius=0.72)
    files.draw(PACKAGED / "gradient.atf", fill(box(0, 0, 256, 256), dimming), (256, 256))

    swap = arrow(curve((-36, -12), (-10, -34), (24, -22)), 18, RED, 4)
    save_centred("spels/explosion/dir", _spell(RED, swap + at(0, 0, swap, turn=180)))
    save_centred("spels/explosion/freeze", _spell(TEAL, snowflake("#0a4a6a", 14) + snowflake()))
    save_centred("spels/explosion/slow", _spell(GREEN, snail()))
    save_centred(
        "spels/explosion/twirl", _spell(Tone("#ffffff", "#eef4ff", "#b8c4e0"), motifs.tornado(ICE))
    )
    save("spels/ice", _frost(1024, 576))
    save_centred("adds/light", glow(0, 0, 50, "#fff8d0") + glow(0, 0, 22, "#ffffff"))

    save_centred("end menu/star", at(0, 3, star(line=4), 0.94))
    save_centred(
        "end menu/focus", glow(0, 0, 42, YELLOW.mid, 0.9) + rays(0, 0, 50, YELLOW.light, 1, 12) * 2
    )
    save_centred("end menu/allBananas", _award(BLUE, bunch(5), "All", "bananas"))
    save_centred("end menu/high-score", _award(PURPLE, motifs.trophy(), "High", "score!"))
    save(
        "end menu/tlo2",
        plank(3, 6, 118, 36, seed=2, nails=False)
        + words("Gold", 54, 24, 29, YELLOW)
        + at(122, 24, coin(5), 0.46),
    )
