"""Bars, cards and backgrounds of the map, the achievements page and the store."""
import random

from art.pictures import motifs, scenery
from art.pictures.buttons import rosette
from art.pictures.cards import card_outline
from art.pictures.catalogue import save
from art.pictures.lettering import words
from art.pictures.motifs import bunch, coin, sprig, star_outline, trophy, vine
from art.pictures.style import (
    DARK_WOOD, DEEP_LEAF, GOLD, GREEN, INK, LEAF, WOOD, YELLOW, Tone, boards, frame, gem, glow,
    hollow, lozenge, nail, plank, rays, ring, solid,
)
from art.pictures.svg import at, box, fade, fill, linear, mix, radial, rounded, stroke, tint

# The face of the button that takes an achievement's reward: deep enough for the yellow amount that
# the game writes on it, and unlike the green of the row it sits in.
_TAKE = Tone("#6cc8ff", "#1c7ee0", "#0e44a8")
# Centres of the star places on a time-of-day card. The game lays its stars over them.
CARD_STARS = ((70, 212), (120, 212), (170, 212))


def _gold_bar():
    heap = at(268, 50, coin(6), 0.36) + at(226, 52, coin(6), 0.32) + at(248, 36, coin(5), 0.58)
    board = plank(3, -8, 272, 82, seed=5, nails=False) + hollow(box(16, 5, 224, 58, 14))
    return sprig(246, 38, 40, 0, 50) + board + heap


def _time_card(title, hour, sun):
    view = at(12, 12, scenery.clearing(216, 190, hour, 0.72, 4, sun))
    view += scenery.washed(
        hour,
        at(34, 192, scenery.palm(fruit=True), 0.86) + at(212, 196, scenery.palm(), 0.72, flip=True),
    )
    view += fill(box(0, 10, 240, 62), linear((0, "#100828", 0.55), (1, "#100828", 0)))
    places = "".join(at(x, y + 2, hollow(star_outline(20), depth=2)) for x, y in CARD_STARS)
    return (
        frame(4, 3, 232, 232, view, 9, 22, seed=2)
        + sprig(40, 212, 36, -165, 42)
        + sprig(200, 212, 36, -15, 42)
        + plank(28, 184, 184, 60, seed=8, nails=False)
        + places
        + words(title, 120, 166, 31, fit=170, line=11)
    )


def _achievement_row(done):
    face = Tone("#2f8a34", "#1f6a2c", "#144a24") if done else DARK_WOOD
    inside = boards(0, 4, 400, 98, 3, face, 3) + (
        rays(44, 52, 120, YELLOW.light, 0.8) if done else ""
    )
    medal = (
        rosette(GREEN) + at(0, -5, trophy(), 0.48)
        if done
        else ring(38, 9)
        + gem(29, Tone("#8a8fa8", "#585c78", "#34364e"))
        + at(0, 0, tint("#8088a0", 0.55, trophy()), 0.46)
    )
    return (
        frame(2, 2, 396, 100, inside, 3.5, 14, GOLD if done else WOOD, line=2)
        + at(44, 54, medal, 0.76)
    )


def _progress_pieces():
    """The fill and its caps, cut from one bar so that they join."""
    bar = (
        fill(box(2, 2.5, 44, 15, 6), linear("#d8fa60", "#62cc22", "#2c9420"))
        + fill(box(5, 4, 38, 4, 2), "#fff", 0.5)
    )
    for name, left in (("progressStart", 0), ("progress", 20), ("progressEnd", 40)):
        save(f"achievements page/{name}", at(-left, 0, bar))


def _header():
    rng = random.Random(3)
    creeper = vine([(x, 6 + rng.uniform(-6, 12)) for x in range(-20, 1340, 34)], 2, 30)
    return (
        boards(0, 0, 1280, 84, 2, seed=6)
        + creeper
        + solid(box(-9, 83, 1298, 11), DARK_WOOD, 2.5, 2)
        + "".join(nail(x, 88.5, 2.6) for x in range(40, 1280, 80))
    )


def _bamboo(width, height, rng):
    """A wall of canes in deep shade."""
    wall = fill(box(0, 0, width, height), "#04181a")
    for x in range(0, width, 40):
        green = mix("#14584c", "#1c6848", rng.random())
        cane = linear((0, "#0a302e"), (0.3, green), (1, "#082828"), towards=(1, 0))
        joints = "".join(
            f"M{x + 3},{y}q17,6 34,0"
            for y in range(rng.randrange(130), height, rng.randrange(130, 170))
        )
        wall += (
            fill(box(x + 1, 0, 38, height), cane)
            + stroke(joints, "#04181a", 3, 0.8)
            + at(0, 3.5, stroke(joints, "#4ca070", 2, 0.35))
        )
    return wall


def _store_wall():
    rng = random.Random(5)
    wall = _bamboo(1280, 640, rng) + glow(640, 340, 640, "#9cf0a0", 0.26, 0.6)
    posts = "".join(
        at(x, -10, plank(0, 0, 680, 46, seed=x, nails=False), turn=90) for x in (36, 1290)
    )
    thatch = ""
    for level, tone in ((26, DEEP_LEAF), (-14, LEAF)):
        thatch += "".join(
            at(
                x + rng.uniform(-6, 6),
                level - 40,
                motifs.leaf(tone, 2.4),
                rng.uniform(0.8, 1),
                90 + rng.uniform(-14, 14),
            )
            for x in range(-10, 1300, 38)
        )
    counter = (
        fill(box(0, 606, 1280, 30), linear((0, INK, 0), (1, INK, 0.6)))
        + boards(0, 650, 1280, 72, 2, seed=9)
        + plank(-20, 632, 1320, 26, Tone("#f7d596", "#e0a358", "#b06c30"), nails=False)
    )
    wares = at(96, 668, bunch(), 0.9, -10) + at(1190, 668, bunch(), 0.9, 10, True)
    wares += "".join(
        at(x, y, coin(), 0.36)
        for x, y in ((176, 692), (204, 698), (1108, 694), (1080, 699), (1094, 676))
    )
    vignette = fill(
        box(0, 0, 1280, 720), radial((0.55, "#140600", 0), (1, "#140600", 0.55), radius=0.75)
    )
    return (
        wall
        + posts
        + fill(box(0, 0, 1280, 120), linear((0, INK, 0.8), (1, INK, 0)))
        + thatch
        + counter
        + sprig(40, 700, 120, -50)
        + sprig(1240, 700, 120, -130)
        + wares
        + vignette
    )


def _strike_card():
    return (
        frame(3, 3, 234, 520, boards(0, 0, 240, 526, 10, DARK_WOOD, 4), 9, 22, seed=7)
        + "".join(nail(x, y) for x in (14, 226) for y in (15, 511))
    )


def _pip():
    """A chevron; the card stacks four of them 26 apart."""
    return solid(
        rounded([(120, 4), (194, 32), (194, 52), (120, 24), (46, 52), (46, 32)], 5), GOLD, 2.6, 2.5
    )


def _locked_card():
    """Dims the whole of a hammer's card and sets a padlock low in the left of its picture.

    Every hammer lies with its handle to the lower left and its head to the upper right, so the
    lock there, just above the name ribbon, covers no more than the end of a handle, and a player
    still sees what the card is selling.
    """
    shade = fade(0.46, tint("#120a24", 1, card_outline()))
    lock = glow(0, 0, 46, "#120a24", 0.55) + motifs.padlock()
    return shade + at(64, 222, lock, 1.1)


def _title(text):
    return (
        sprig(42, 36, 38, 180, 42)
        + sprig(208, 36, 38, 0, 42)
        + plank(22, 7, 206, 58, seed=len(text), nails=False)
        + words(text, 125, 36, 43, YELLOW, 184, bounce=2)
    )


def bake():
    save("coin page/coin-page", _gold_bar())
    for name, hour, sun in (
        ("day", scenery.DAY, (0.5, 0.5)),
        ("afternoon", scenery.AFTERNOON, (0.42, 0.6)),
        ("night", scenery.NIGHT, (0.5, 0.48)),
    ):
        save(f"przyciski/levelMenuButtons/{name}", _time_card(name.capitalize(), hour, sun))

    save("achievements page/achievement", _achievement_row(False))
    save("achievements page/achievementCompleted", _achievement_row(True))
    save(
        "achievements page/progress-background",
        hollow(box(1.2, 1.2, 159.6, 17, 8), Tone("#3a1c0c", "#2c1408", "#1a0a04"), 2),
    )
    _progress_pieces()
    save(
        "achievements page/reward-btn",
        lozenge(2, 2, 126, 26, _TAKE, 1.8),
    )
    save("achievements page/text-tlo", _header())
    save(
        "achievements page/text",
        at(42, 46, trophy(), 0.66, -10)
        + at(518, 46, trophy(), 0.66, 10)
        + words("Achievements", 280, 45, 60, YELLOW, 400, bounce=2),
    )
    save(
        "achievements page/achievementNotification",
        frame(
            2,
            1.5,
            376,
            53,
            boards(0, 0, 380, 56, 2, DARK_WOOD) + rays(22, 28, 60, YELLOW.light, 0.8),
            2.5,
            11,
            GOLD,
            line=1.5,
        )
        + at(22, 28, trophy(), 0.33),
    )

    save("upgrades/storeBackground", _store_wall())
    save("upgrades/tlo", _strike_card())
    save("upgrades/level", _pip())
    save("upgrades/strikes", _title("Strikes"))
    save("upgrades/hammers", _title("Hammers"))
    save("upgrades/hammers/disabled", _locked_card())
