"""The menus' buttons and badges."""
from art.pictures import motifs
from art.pictures.catalogue import save, size_of
from art.pictures.lettering import words
from art.pictures.motifs import banana, bunch, coin, sprig, star
from art.pictures.style import (
    BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, LEAF, ORANGE, PALE_WOOD, PURPLE, RED, TEAL, WOOD,
    YELLOW, boards, frame, gem, inked, plank, ring, solid, sparkle, wide_button,
)
from art.pictures.svg import (
    arc, at, box, circle, clip, ellipse, fill, haloed, linear, polar, rounded, star_points, stroke,
)

_SIGN_LINE = 5.5


def _sign(data, tone=CREAM):
    return solid(data, tone, _SIGN_LINE, 4)


def _bars(data, width=19, colour=CREAM.mid):
    return inked(data, colour, width, _SIGN_LINE)


PLAY = _sign(rounded([(-27, -44), (48, 0), (-27, 44)], 13))
CROSS = _bars("M-26,-26L26,26M26,-26L-26,26")
TICK = _bars("M-30,3L-9,25L31,-25")
PAUSE = _sign(box(-32, -35, 23, 70, 9)) + _sign(box(9, -35, 23, 70, 9))
FORWARD = _sign(
    rounded([(-38, -15), (-2, -15), (-2, -42), (45, 0), (-2, 42), (-2, 15), (-38, 15)], 7)
)
REPEAT = _sign(
    rounded(
        [
            *(polar(41, a) for a in range(25, 290, 8)),
            polar(54, 290),
            polar(35, 338),
            polar(8, 290),
            *(polar(22, a) for a in range(289, 24, -8)),
        ],
        4,
    )
)
LETTER_I = (
    _sign(circle(0, -31, 12))
    + _sign(
        rounded(
            [
                (-17, -9),
                (11, -9),
                (11, 27),
                (19, 27),
                (19, 41),
                (-19, 41),
                (-19, 27),
                (-11, 27),
                (-11, 5),
                (-17, 5),
            ],
            5,
        )
    )
)
SPEAKER = (
    _sign(rounded([(-42, -16), (-24, -16), (2, -40), (2, 40), (-24, 16), (-42, 16)], 6))
    + inked(arc(21, -35, 35) + arc(39, -42, 42), CREAM.mid, 7, 4.5)
)
FRIENDS = "".join(
    at(x, y, _sign("M-26,36C-26,-2 26,-2 26,36Q0,42 -26,36Z") + _sign(circle(0, -14, 17)), scale)
    for x, y, scale in ((19, -9, 0.9), (-14, 1, 1))
)
GLOBE = _sign(circle(0, 0, 38)) + stroke(ellipse(0, 0, 17, 38) + "M-35,-13H35M-35,13H35", INK, 4.5)


def round_button(tone, sign, leaves=True):
    """A glossy face in a wooden ring, 100 across and centred."""
    foliage = sprig(-22, 22, 29, 135, 40, 2) + sprig(22, -22, 29, -45, 40, 2) if leaves else ""
    return foliage + ring(45, 9) + at(0, -0.5, gem(35.5, tone) + at(0, 0, sign, 0.55))


def save_centred(name, drawing):
    """Fits a centred drawing 100 high to its entry."""
    width, height = size_of(name)
    save(name, at(width / 2, height / 2, drawing, height / 100))


def _big_play():
    leaves = "".join(at(0, 0, sprig(17, 17, 32, 45, 28), turn=turn) for turn in range(0, 360, 90))
    face = at(0, -0.5, gem(34, RED) + at(1, 0, PLAY, 0.52))
    return haloed(leaves + ring(42, 8, GOLD, line=2.4) + face, 2.2)


def _comic_book():
    panels = "".join(
        solid(box(*place, 3), tone, 1.6, 0)
        for place, tone in (
            ((-39, -29, 33, 22), BLUE),
            ((-39, -2, 33, 27), ORANGE),
            ((6, -29, 33, 30), GREEN),
            ((6, 6, 33, 19), PURPLE),
        )
    )
    pictures = (
        at(-22, 11, motifs.burst(8, RED, line=6), 0.27)
        + at(23, -15, banana(7), 0.25)
        + fill(ellipse(-23, -19, 11, 6), "#fff")
    )
    book = (
        solid(box(-50, -33, 100, 72, 6), RED, 3, 2)
        + solid(
            "M0,-33Q-22,-42 -45,-36V32Q-22,27 0,35Q22,27 45,32V-36Q22,-42 0,-33Z",
            CREAM,
            2.4,
            2,
            stroke("M0,-33V35", INK, 2, 0.6) + panels + pictures,
        )
    )
    return at(-1, -5, book, 0.96, -7) + at(29, 25, round_button(GREEN, PLAY, False), 0.48)


def _bonus_picture():
    view = (
        fill(box(-40, -40, 80, 80), linear("#35b4ff", "#d8f6ff"))
        + solid(ellipse(0, 42, 60, 30), LEAF, 1.5, 2)
        + at(-2, -2, bunch(5), 0.46)
    )
    tiles = "".join(
        solid(box(x, y, 20, 20, 2), PALE_WOOD, 1.5, 1.5) + words("?", x + 10, y + 10, 16, YELLOW)
        for x, y in ((10, -29), (-30, 9))
    )
    return (
        sprig(-24, 22, 28, 135, 40)
        + sprig(24, 22, 28, 45, 40)
        + at(0, 5, frame(-39, -38, 78, 76, view + tiles, 8, 12, GOLD), turn=-5)
        + words("Bonus", 0, -33, 26, fit=90, line=12)
    )


def _cup():
    plate = ring(44, 8) + gem(36, PURPLE)
    return plate + at(0, 0, motifs.trophy(), 0.78) + sparkle(20, -28, 9)


def _market_stall():
    stripes = "".join(
        solid(
            f"M{-35 + i * 14},-42h14L{-27.6 + i * 18.4},-20a9.2,8.5 0 0 1 -18.4,0Z",
            CREAM if i % 2 else RED,
            1.6,
            1.4,
        )
        for i in (0, 4, 1, 3, 2)
    )
    posts = "".join(solid(box(x, -25, 7, 66, 2), WOOD, 1.8, 1) for x in (-39, 32))
    wall = clip(box(-34, -24, 68, 50), boards(-34, -24, 68, 50, 4, DARK_WOOD))
    wares = (
        at(-14, 5, motifs.hammer(4.5), 0.4, -22)
        + at(23, 11, coin(6), 0.21)
        + at(11, 13, coin(6), 0.21)
        + at(17, 1, coin(6), 0.21)
    )
    return (
        sprig(-28, 24, 25, -120, 30)
        + sprig(28, 24, 25, -60, 30)
        + wall
        + posts
        + wares
        + stripes
        + solid(box(-38, -47, 76, 7, 3), WOOD, 1.8, 1)
        + plank(-45, 19, 90, 28, line=2, nails=False)
        + words("Store", 0, 32.5, 25, YELLOW, 76, line=11)
    )


def rosette(tone, rim=GOLD):
    """A prize seal with two tails."""
    tail = solid(rounded([(-10, 10), (10, 10), (10, 53), (0, 45), (-10, 53)], 1.5), RED, 2.4, 1.5)
    return (
        at(0, -4, tail, 0.95, 30)
        + at(0, -4, tail, 0.95, -30)
        + at(0, -5, solid(rounded(star_points(14, 43, 35), 4), rim, 2.6, 2) + gem(30, tone))
    )


def _tab(title, tone, emblem):
    """A badge may cover the emblem, but not the title."""
    return wide_button(250, 72, tone) + at(46, 35, emblem, 0.5) + words(title, 154, 36, 35, fit=150)


def bake():
    for name, tone, sign in (
        ("exit", RED, CROSS),
        ("yes", GREEN, TICK),
        ("pause", ORANGE, PAUSE),
        ("play", GREEN, PLAY),
        ("next", GREEN, FORWARD),
        ("back", ORANGE, at(0, 0, FORWARD, flip=True)),
        ("repeat", BLUE, REPEAT),
        ("sound", ORANGE, SPEAKER),
        ("info", BLUE, LETTER_I),
    ):
        save_centred(f"przyciski/{name}", round_button(tone, sign))
    save_centred(
        "przyciski/soundOff",
        inked("M-25,25L25,-25", RED.mid, 9, 3.2) + stroke("M-25,23L23,-25", RED.light, 2.5),
    )
    save_centred("przyciski/social/facebook", round_button(PURPLE, FRIENDS, False))
    save_centred("przyciski/social/torvane", round_button(TEAL, GLOBE, False))
    save(
        "przyciski/social/tlo", at(69, 0, plank(3, 3, 137, 63, DARK_WOOD, 4, nails=False), turn=90)
    )
    save_centred("przyciski/startPage/play", _big_play())
    for name, drawing in (
        ("playComics", _comic_book()),
        ("bonus/bonus", _bonus_picture()),
        ("bonus/puchar", _cup()),
        ("swiatupgrades/1/store", _market_stall()),
    ):
        save_centred(f"przyciski/{name}", at(0, 0, haloed(drawing, 2.6), 0.93))
    save(
        "przyciski/start",
        sprig(48, 46, 44, 180, 40)
        + sprig(182, 46, 44, 0, 40)
        + at(22, 4, wide_button(186, 84, GREEN))
        + words("Start", 115, 46, 50, bounce=2),
    )
    save(
        "przyciski/add_banana",
        wide_button(112, 72, GREEN)
        + at(34, 36, _bars("M-28,0H28M0,-28V28", 22), 0.4)
        + at(74, 35, banana(5), 0.48),
    )
    save(
        "przyciski/unlock-now",
        wide_button(250, 72, GREEN)
        + at(38, 35, motifs.padlock(), 0.42)
        + words("Unlock now", 144, 36, 32, fit=166),
    )

    save_centred(
        "achievements page/gameCenter", round_button(PURPLE, at(0, 2, motifs.trophy(), 0.9))
    )
    save_centred("upgrades/info", round_button(BLUE, LETTER_I, False))
    save("upgrades/buyBtn", at(9, 0, wide_button(222, 76, GREEN)) + at(43, 37, coin(6), 0.46))
    save("upgrades/storeStrikes", _tab("Strikes", BLUE, motifs.burst(line=5)))
    save("upgrades/storeHammers", _tab("Hammers", ORANGE, at(0, 0, motifs.hammer(5), 0.9, -30)))
    save("upgrades/hammers/equip", wide_button(220, 76, BLUE) + words("Equip", 110, 36, 42))
    save_centred("upgrades/hammers/equipped", rosette(GREEN) + at(0, -5, TICK, 0.52))

    save_centred("adds/countInfo", solid(circle(0, 0, 40), CREAM, 3.6, 2) + gem(35.5, RED))
    save_centred("adds/star", at(0, 4, star(line=5.5), 0.94))
    save_centred("allBananasSaved", at(-3, 6, rosette(BLUE) + at(1, -4, bunch(5.5), 0.52), 0.82))
    save_centred(
        "warning",
        solid(rounded([(0, -51), (49, 41), (-49, 41)], 15), RED, 4, 3)
        + solid(rounded([(0, -33), (36, 31), (-36, 31)], 8), YELLOW, 0, 2)
        + fill(
            rounded([(-7, -15), (7, -15), (3.5, 13), (-3.5, 13)], 4) + circle(0, 21.5, 5.5), INK
        ),
    )
