"""The hammers' store cards, and the pictures that end a level."""
from art.pictures import scenery
from art.pictures.cast import fitted
from art.pictures.catalogue import save
from art.pictures.lettering import words
from art.pictures.motifs import bunch, sprig, star_outline
from art.pictures.props import looter, spotlight
from art.pictures.style import (
    BLUE, CREAM, DARK_WOOD, GREEN, INK, ORANGE, PURPLE, RED, STONE, TEAL, WOOD, YELLOW, Tone, boards,
    frame, gem, glow, hollow, plank, ribbon, solid, sparkle,
)
from art.pictures.svg import at, box, circle, fill, shadowed

# Name, backdrop, and the grades of speed and strength that the game gives the hammer.
_HAMMERS = {
    1: ("First Hammer", GREEN, 1, 1),
    2: ("Banana Gold", PURPLE, 2, 1),
    3: ("The Judge", TEAL, 1, 1),
    4: ("The Builder", BLUE, 2, 2),
    5: ("Mystic Light", Tone("#fff0a0", "#5a48c0", "#1c1858"), 3, 3),
    6: ("Thunder", ORANGE, 1, 3),
    7: ("Toy Hammer", Tone("#f0fcff", "#84e2ff", "#8a7cf0"), 1, 1),
}
# Centre and tilt of the places where the end menu pops its stars.
_STAR_PLACES = ((144, 117, -30), (247, 89, 0), (348, 118, 30))


def _grade(title, grade, x, tone):
    pips = "".join(
        at(x + (i - 1) * 26, 378, gem(9.5, tone) if i < grade else hollow(circle(0, 0, 9), depth=2))
        for i in range(3)
    )
    return words(title, x, 352, 21, line=10) + pips


def _corner_leaves():
    return sprig(44, 52, 44, -135, 44) + sprig(296, 52, 44, -45, 44)


def _name_ribbon():
    return at(170, 306, ribbon(262, 48, sag=5))


def card_outline():
    """Everything that gives a hammer's card its shape, for what is laid over the whole card."""
    return fill(box(5, 13, 330, 452, 29), INK) + _corner_leaves() + _name_ribbon()


def _hammer_card(number):
    name, tone, speed, strength = _HAMMERS[number]
    showcase = (
        spotlight(340, 320, tone)
        + sparkle(64, 120, 13)
        + sparkle(276, 236, 11)
        + sparkle(104, 84, 7)
    )
    showcase += shadowed(fitted(f"hammer/{number}", 142, 226, 400, 34), 8, 4, 0.35)
    inside = showcase + boards(0, 300, 340, 170, 4, DARK_WOOD.towards(WOOD.mid, 0.25), number)
    card = frame(8, 16, 324, 446, inside, 12, 26, seed=number) + _corner_leaves()
    return (
        card
        + _name_ribbon()
        + words(name, 170, 300, 35, CREAM, 240, 12)
        + _grade("Speed", speed, 104, BLUE)
        + _grade("Power", strength, 236, ORANGE)
    )


# Both end pictures stop above the heroine, who shows her mood under them.


def _victory():
    """An arch for the stars over a ribbon. The game writes the score on the plank below."""
    arch = solid(
        "M76,96Q247,-26 418,96L396,196H98Z", WOOD, 3.5, 4, boards(70, 20, 354, 180, 5, seed=3)
    )
    places = "".join(
        at(x, y, at(0, 3, hollow(star_outline(47), depth=5)), turn=turn)
        for x, y, turn in _STAR_PLACES
    )
    crest = (
        sprig(110, 110, 76, -140, 34)
        + sprig(384, 110, 76, -40, 34)
        + sprig(247, 66, 60, -90, 44, 5)
        + at(66, 150, bunch(), 0.8, -24)
        + at(428, 150, bunch(), 0.8, 24, True)
    )
    return (
        crest
        + plank(70, 208, 354, 90, DARK_WOOD, 6)
        + arch
        + places
        + at(247, 192, ribbon(360, 50, RED, 6))
        + words("Victory!", 247, 185, 44, YELLOW, 320, 12, 2)
    )


def _defeat():
    scene = (
        at(52, 24, scenery.clearing(390, 240, scenery.NIGHT, 0.56, 5, (0.1, 0.36)))
        + glow(247, 210, 150, "#c8d8ff", 0.5)
        + looter(372, 196, 9)
        + looter(132, 206, 11)
        + looter(250, 232, 16)
    )
    return (
        sprig(70, 170, 66, -170, 36)
        + sprig(424, 170, 66, -10, 36)
        + frame(52, 24, 390, 236, scene, 12, 46, STONE)
        + at(247, 252, ribbon(380, 58, PURPLE, 7))
        + words("Bananas gone!", 247, 244, 50, CREAM, 340, 12, 2)
    )


def bake():
    for number in _HAMMERS:
        save(f"upgrades/hammers/{number}", _hammer_card(number))
    save("end menu/tlo", _victory())
    save("end menu/tlo-fail", _defeat())
