"""What stands on the map. Everything has its foot on the origin; a tree is about 70 high.

Props take a random source, so that no two are alike.
"""
from art.pictures import scenery
from art.pictures.motifs import bunch
from art.pictures.style import (
    BLUE, CREAM, DARK_WOOD, DEEP_LEAF, GOLD, ICE, INK, LEAF, ORANGE, PALE_WOOD, PURPLE, RED, STONE,
    TEAL, WOOD, YELLOW, Tone, glow, inked, solid,
)
from art.pictures.svg import at, box, circle, ellipse, fill, mix, polygon, puff, rounded, stroke

LINE = 1.8
SNOW = Tone("#ffffff", "#f0f8ff", "#c4dcf4")
STRAW = Tone("#ffe98c", "#ecc254", "#c08c30")
CLAY = Tone("#ffa860", "#e4703a", "#ac4428")
CRAG = Tone("#cfc2b0", "#a0948c", "#6c6470")
MOSSY = Tone("#dcdcb4", "#aab088", "#74825e")
BASALT = Tone("#76606c", "#524250", "#322836")
GLOOM = Tone("#8872b8", "#5e4a90", "#3a2c64")
FIR = Tone("#3fae6a", "#1f8054", "#125444")
BLOSSOM = Tone("#ffe4f0", "#ffaed0", "#ee74aa")


def _shape(points, tone, inside="", radius=3):
    return solid(rounded(points, radius), tone, LINE, 2, inside)


def _wall(x, top, width, height, tone, courses=0):
    """Centred on x, with joints every `courses`."""
    joints = (
        "".join(f"M{x - width},{y}h{2 * width}" for y in range(top, top + height, courses))
        if courses
        else ""
    )
    shade = fill(box(x + width * 0.22, top, width, height), tone.dark, 0.4)
    return solid(
        box(x - width / 2, top, width, height, 2),
        tone,
        LINE,
        1.5,
        shade + stroke(joints, INK, 1, 0.3),
    )


def _roof(x, eaves, width, height, tone, ridge=0):
    ribs = "".join(
        f"M{x + i * ridge / 6},{eaves - height}L{x + i * width / 7},{eaves}" for i in range(-3, 4)
    )
    return _shape(
        [
            (x - width / 2, eaves),
            (x - ridge / 2 - 1, eaves - height),
            (x + ridge / 2 + 1, eaves - height),
            (x + width / 2, eaves),
        ],
        tone,
        stroke(ribs, tone.dark, 1.3, 0.8),
    )


def _opening(x, foot, width, height, colour="#3a1c14"):
    outline = (
        f"M{x - width / 2},{foot}v{width / 2 - height}a{width / 2},{width / 2} 0 0 1 {width},0"
        f"V{foot}Z"
    )
    return fill(outline, colour) + stroke(outline, INK, 1.5)


def _trunk(height, width, tone=WOOD):
    return solid(
        f"M{-width * 1.5},1Q{-width * 0.6},{-height * 0.3} {-width * 0.8},{-height}H{width * 0.8}"
        f"Q{width * 0.6},{-height * 0.3} {width * 1.5},1Z",
        tone,
        LINE,
        1.5,
    )


# Props


def broadleaf(*tones):
    def prop(rng):
        tone = rng.choice(tones)
        return _trunk(28, 5) + scenery.bush(0, -42, 31, tone, rng, LINE, mix(tone.dark, INK, 0.65))

    return prop


def shrub(tone):
    return lambda rng: scenery.bush(0, -10, 18, tone, rng, LINE, mix(tone.dark, INK, 0.65))


def palm(rng):
    return at(
        0, 0, scenery.palm(lean=rng.uniform(-20, 20), line=2.2, fruit=rng.random() < 0.5), 0.68
    )


def fir(snowy):
    def prop(rng):
        tree = _trunk(14, 3.5, DARK_WOOD)
        for foot, half in ((-9, 25), (-27, 20), (-44, 14)):
            half *= rng.uniform(0.92, 1.08)
            cap = fill(puff(-4, foot - 27, half * 1.2, 17, 9, rng), SNOW.mid) if snowy else ""
            shade = fill(box(2, foot - 40, 40, 50), "#0c3860", 0.22)
            tree += solid(
                f"M{-half},{foot}Q-7,{foot - 15} 0,{foot - 32}Q7,{foot - 15} {half},{foot}"
                f"Q0,{foot + 8} {-half},{foot}Z",
                FIR,
                LINE,
                0,
                cap + shade,
                "#0e3430",
            )
        return tree

    return prop


def toadstool(rng):
    spots = fill(
        "".join(
            ellipse(x, y, r, r * 0.75)
            for x, y, r in ((-14, -33, 5), (2, -44, 6), (15, -31, 4.5), (-1, -28, 3))
        ),
        CREAM.mid,
    )
    cap = solid(
        "M-27,-25C-27,-58 27,-58 27,-25Q0,-14 -27,-25Z",
        rng.choice([RED, RED, PURPLE, ORANGE]),
        LINE,
        2,
        spots,
    )
    return at(0, 0, _trunk(26, 6, CREAM) + cap, turn=rng.uniform(-9, 9))


def crystals(*tones):
    def prop(rng):
        tone = rng.choice(tones)
        spire = _shape(
            [(-6, 2), (-9, -34), (0, -48), (9, -34), (6, 2)],
            tone,
            fill(box(0, -50, 12, 60), tone.dark, 0.45),
            1,
        )
        return (
            glow(0, -18, 42, tone.light, 0.55)
            + "".join(
                at(turn / 5, 0, spire, size, turn)
                for turn, size in ((-34, 0.62), (30, 0.72), (rng.uniform(-8, 8), 1))
            )
        )

    return prop


def boulder(tone):
    return lambda rng: scenery.rock(0, 0, rng.uniform(28, 42), tone, LINE) + scenery.rock(
        19, 5, 17, tone, LINE
    )


def peak(tone, capped=False):
    def prop(rng):
        top, height = rng.uniform(-10, 10), rng.uniform(105, 135)
        outline = [
            (-78, 0),
            (-46, -height * 0.5),
            (-33, -height * 0.54),
            (top, -height),
            (30, -height * 0.62),
            (42, -height * 0.6),
            (80, 0),
            (30, 12),
            (-30, 12),
        ]
        cap = (
            fill(
                rounded(
                    [
                        (-60, -150),
                        (60, -150),
                        *((60 - i * 15, -height * (0.48 if i % 2 else 0.62)) for i in range(9)),
                    ],
                    4,
                ),
                SNOW.light,
            )
            if capped
            else ""
        )
        shade = fill(
            polygon(
                [
                    (top, -height),
                    (top + 9, -height * 0.62),
                    (top - 4, -height * 0.42),
                    (18, -height * 0.2),
                    (10, 14),
                    (90, 14),
                    (90, -height),
                ]
            ),
            "#2c2860",
            0.27,
        )
        return _shape(
            outline,
            tone,
            cap + shade + stroke("M-40,-34l-9,20M-20,-44l-6,16M44,-30l8,16", tone.dark, 2),
            7,
        )

    return prop


def mesa(rng):
    height, half = rng.uniform(48, 78), rng.uniform(22, 36)
    strata = "".join(
        stroke(f"M-60,{-height * share}q60,12 120,0", colour, 5, 0.55)
        for share, colour in ((0.75, "#ffd9a0"), (0.5, CLAY.dark), (0.28, "#ffd9a0"))
    )
    outline = [
        (-half - 17, 0),
        (-half - 3, -height * 0.4),
        (-half, -height),
        (half, -height),
        (half + 4, -height * 0.45),
        (half + 18, 0),
        (0, 9),
    ]
    return (
        _shape(outline, CLAY, strata + fill(box(half * 0.35, -90, 60, 100), "#601c20", 0.25), 6)
        + solid(ellipse(0, -height, half, 7), Tone("#ffd08c", "#ffbc74", "#f8a45c"), LINE, 0)
    )


def cactus(rng):
    arms = (
        f"M0,0V-42M0,-14H-9Q-13,-14 -13,-19V{rng.uniform(-34, -26):.0f}M0,-21H9Q13,-21 13,-26V-35"
    )
    return inked(arms, DEEP_LEAF.light, 8, LINE) + at(-1.5, -1, stroke(arms, LEAF.light, 1.6))


def acacia(rng):
    olive = Tone("#c8d84c", "#8cac30", "#587c28")
    crowns = "".join(
        solid(puff(x, y, r, r * 0.28, 11, rng), olive, LINE, 2)
        for x, y, r in ((-14, -42, 25), (10, -53, 32))
    )
    return inked("M0,0Q-2,-20 12,-48M0,-18L-14,-40", WOOD.dark, 5, LINE) + crowns


def dead_tree(rng):
    boughs = (
        f"M0,0Q-6,-22 3,-40T{rng.uniform(-8, 8):.0f},-66M-1,-24Q-20,-28 -22,-48l7,-6M3,-38"
        "Q20,-38 24,-56M14,-41l12,3"
    )
    return inked(boughs, BASALT.mid, 3.5, LINE) + _trunk(22, 4, BASALT)


def pumpkin(rng):
    ribs = stroke(ellipse(0, -10, 6, 12), ORANGE.dark, 1.5)
    return (
        inked(f"M0,-20l{rng.uniform(-4, 4):.0f},-6", LEAF.dark, 3, 1.4)
        + solid(ellipse(0, -10, 15, 11.5), ORANGE, LINE, 1.5, ribs)
    )


def haystack(rng):
    straws = "".join(
        f"M{rng.uniform(-14, 12):.0f},{rng.uniform(-24, -8):.0f}l1,7" for _ in range(7)
    )
    return solid(
        "M-20,0C-20,-40 20,-40 20,0Q0,7 -20,0Z", STRAW, LINE, 2, stroke(straws, STRAW.dark, 1.4)
    )


def reeds(rng):
    tips = [(x + rng.uniform(-3, 3), rng.uniform(-34, -22)) for x in (-9, 0, 9)]
    return (
        scenery.grass(0, 0, 22, DEEP_LEAF.mid)
        + "".join(
            stroke(f"M{x / 3},0L{x},{y}", DEEP_LEAF.dark, 1.8)
            + inked(f"M{x},{y}v-7", WOOD.dark, 3.5, 1)
            for x, y in tips
        )
    )


# Landmarks


def tree_house(rng):
    ladder = inked(
        "M-20,2L-14,-56M-6,4L-2,-56" + "".join(f"M{-19 + i},{-6 - i * 10}h13" for i in range(5)),
        PALE_WOOD.mid,
        2,
        1.3,
    )
    crown = "".join(
        scenery.bush(x, y, r, tone, rng, LINE)
        for x, y, r, tone in (
            (-44, -104, 40, DEEP_LEAF),
            (46, -106, 42, DEEP_LEAF),
            (0, -134, 52, LEAF),
        )
    )
    hut = (
        _wall(0, -98, 58, 38, PALE_WOOD, 8)
        + _opening(-9, -60, 16, 26)
        + _opening(15, -74, 11, 14, YELLOW.mid)
        + _roof(0, -94, 86, 32, STRAW, 24)
    )
    return (
        _trunk(90, 15)
        + crown
        + hut
        + _wall(0, -62, 88, 8, WOOD)
        + ladder
        + at(38, -8, bunch(6), 0.34)
        + at(56, -2, bunch(6), 0.3, flip=True)
    )


def _wheel(x, y, radius):
    spokes = "".join(
        at(x, y, inked(f"M{-radius - 4},0H{radius + 4}", WOOD.light, 3, 1.4), turn=i * 45 + 10)
        for i in range(4)
    )
    return (
        spokes
        + inked(circle(x, y, radius - 2), WOOD.mid, 4, 1.5)
        + solid(circle(x, y, 4), STONE, 1.4, 0)
    )


def house(wall, roof, courses=0):
    return (
        _wall(18, -78, 11, 24, STONE)
        + _wall(0, -40, 66, 40, wall, courses)
        + _opening(-12, 0, 16, 26)
        + _opening(16, -14, 13, 16, YELLOW.mid)
        + _roof(0, -36, 86, 32, roof, 52)
    )


def water_mill():
    return house(CREAM, RED) + _wheel(-46, -16, 24)


def temple():
    steps = "".join(
        _wall(0, -22 * (i + 1), 140 - i * 30, 22, MOSSY, 11)
        + fill(box(-66 + i * 15, -22 * (i + 1), 24, 6, 3), LEAF.mid)
        for i in range(3)
    )
    stairs = _shape(
        [(-21, 2), (-12, -66), (12, -66), (21, 2)],
        Tone("#f4f0d0", "#dcdcb4", "#b8bc94"),
        stroke("".join(f"M-22,{-i * 7}h44" for i in range(10)), INK, 1, 0.45),
        1,
    )
    return (
        steps
        + _wall(0, -96, 46, 30, MOSSY)
        + _opening(0, -66, 17, 22)
        + _wall(0, -105, 58, 10, GOLD)
        + stairs
    )


def shipwreck():
    sail = solid(
        "M-24,-92Q4,-86 28,-94Q36,-70 26,-48L16,-57L9,-46L-2,-55L-20,-46Q-14,-70 -24,-92Z",
        CREAM,
        LINE,
        2,
        at(5, -71, bunch(6), 0.26),
    )
    planks = (
        stroke("M-70,-24Q0,-8 70,-28M-70,-13Q0,3 70,-17", INK, 1.2, 0.5)
        + fill(polygon([(8, 4), (14, -16), (22, -8), (30, -18), (34, 4)]), INK)
    )
    hull = solid(
        "M-60,-48H-32V-32Q10,-24 66,-42Q56,2 24,4H-38Q-58,-10 -60,-48Z", WOOD, LINE, 2, planks
    )
    return at(
        0,
        0,
        inked("M2,-20V-112", WOOD.dark, 4, LINE)
        + _shape([(4, -112), (28, -106), (4, -99)], RED, radius=1)
        + sail
        + hull,
        turn=10,
    )


def lighthouse():
    bands = "".join(
        fill(polygon([(-30, y), (30, y - 9), (30, y + 6), (-30, y + 15)]), RED.mid)
        for y in (-24, -56)
    )
    return (
        scenery.rock(0, 10, 64, CRAG, LINE)
        + glow(0, -90, 46, YELLOW.light)
        + _shape([(-17, -6), (-11, -78), (11, -78), (17, -6)], CREAM, bands)
        + _wall(0, -97, 17, 17, YELLOW)
        + _wall(0, -82, 30, 6, STONE)
        + _roof(0, -96, 28, 15, RED)
    )


def mine(rng):
    rails = (
        stroke(
            "".join(f"M{-13 - i * 2},{8 + i * 7}h{26 + i * 4}" for i in range(4)), WOOD.dark, 3.5
        )
        + stroke("M-7,0L-14,34M7,0L14,34", "#55586a", 2.4)
    )
    return (
        at(0, 0, peak(CRAG)(rng), 1.15)
        + _opening(0, 6, 38, 44)
        + inked("M-21,6V-36M21,6V-36M-27,-37H27", WOOD.light, 6, LINE)
        + rails
        + _wheel(52, -40, 17)
    )


def windmill():
    sail = (
        inked("M0,0H54", WOOD.dark, 2.5, 1.3)
        + solid(
            box(14, 1, 41, 15, 1),
            CREAM,
            1.5,
            0,
            stroke("M24,0v16M34,0v16M44,0v16M14,8h42", WOOD.dark, 1),
        )
    )
    return (
        _shape(
            [(-28, 0), (-17, -76), (17, -76), (28, 0)],
            CREAM,
            fill(box(8, -80, 30, 84), CREAM.dark, 0.7),
        )
        + _opening(0, 0, 16, 25)
        + _roof(0, -72, 48, 30, RED)
        + "".join(at(0, -72, sail, turn=28 + i * 90) for i in range(4))
        + solid(circle(0, -72, 5), GOLD, 1.5, 0)
    )


def stilt_hut():
    return (
        inked("M-20,0V-24M0,4V-24M20,0V-24M-20,-6L20,-20", WOOD.dark, 3.5, 1.5)
        + _wall(0, -52, 44, 28, PALE_WOOD, 6)
        + _opening(0, -25, 14, 20)
        + _wall(0, -26, 60, 6, WOOD)
        + _roof(0, -48, 72, 36, STRAW)
    )


def baobab(rng):
    bark = Tone("#d8a878", "#b8845c", "#8a5a40")
    boughs = ((-56, -112), (-22, -132), (22, -136), (58, -110))
    return (
        "".join(inked(f"M{x / 5},-70Q{x / 3},-100 {x},{y}", bark.light, 9, LINE) for x, y in boughs)
        + solid(
            "M-34,2Q-38,-40 -20,-86Q0,-94 20,-86Q38,-40 34,2Q0,10 -34,2Z",
            bark,
            LINE,
            3,
            stroke("M-16,-4Q-20,-40 -9,-76M6,0V-50M20,-14Q22,-44 13,-70", bark.dark, 1.6),
        )
        + "".join(solid(puff(x, y - 4, 28, 13, 9, rng), LEAF, LINE, 2) for x, y in boughs)
    )


def stone_arch():
    strata = (
        stroke("M-80,-22H80M-80,-58H80", "#ffd9a0", 5, 0.5)
        + stroke("M-80,-40H80M-80,-76H80", CLAY.dark, 4, 0.5)
    )
    return _shape(
        [
            (-72, 2),
            (-58, -62),
            (-30, -98),
            (34, -94),
            (58, -58),
            (74, 2),
            (32, 4),
            (28, -46),
            (0, -68),
            (-28, -48),
            (-34, 4),
        ],
        CLAY,
        strata,
        12,
    )


def _tower(x, height, width, tone, roof, window=YELLOW.mid):
    return (
        _wall(x, -height, width, height, tone, 10)
        + _opening(x, 28 - height, 9, 16, window)
        + _roof(x, 3 - height, width + 14, width * 1.2, roof)
    )


def keep():
    merlons = "".join(_wall(x, -58, 10, 12, STONE) for x in (-24, -8, 8, 24))
    flag = (
        inked("M4,-138v-20", WOOD.dark, 1.5, 1)
        + _shape([(5, -158), (26, -152), (5, -146)], YELLOW, radius=1)
    )
    return (
        flag
        + _tower(4, 102, 34, STONE, BLUE)
        + merlons
        + _wall(0, -48, 80, 48, STONE, 10)
        + _opening(0, 0, 24, 32)
        + _tower(-48, 72, 27, STONE, BLUE)
        + _tower(48, 60, 27, STONE, BLUE)
    )


def igloo():
    joints = stroke(
        "M-40,-12Q0,-4 40,-12M-40,-26Q0,-19 40,-26M-20,0v-9M-10,-8v-15M14,-8v-15M-24,-11v-13"
        "M2,-23v-14",
        ICE.dark,
        1.4,
    )
    return (
        solid("M-35,0C-35,-52 35,-52 35,0Q0,9 -35,0Z", SNOW, LINE, 2, joints, "#244878")
        + _opening(10, 6, 27, 25, SNOW.light)
        + _opening(10, 6, 15, 18, "#244878")
    )


def pagoda():
    floors = ""
    for i, width in enumerate((62, 48, 34)):
        top, w = -32 - i * 34, width / 2
        floors += _wall(0, top, width, 32, RED) + _opening(0, top + 30, 12, 18, YELLOW.mid)
        floors += solid(
            f"M{-w - 22},{top - 4}Q{-w},{top - 2} {-w + 10},{top - 16}H{w - 10}"
            f"Q{w},{top - 2} {w + 22},{top - 4}Q{w + 14},{top + 7} {w},{top + 6}H{-w}"
            f"Q{-w - 14},{top + 7} {-w - 22},{top - 4}Z",
            TEAL,
            LINE,
            2,
        )
    return inked("M0,-112v-24", GOLD.mid, 3.5, 1.5) + floors + _wall(0, -3, 80, 8, STONE)


def gate():
    return (
        inked("M-17,0L-15,-42M17,0L15,-42M-23,-31H23", RED.mid, 5, LINE)
        + inked("M-29,-46Q0,-39 29,-46", RED.dark, 6, LINE)
    )


def crooked_tower():
    ghost = "#9cff70"
    return (
        glow(0, -60, 90, ghost, 0.35)
        + at(0, -44, _tower(0, 52, 30, GLOOM, BASALT, ghost), turn=11)
        + at(0, 0, _wall(0, -52, 42, 52, GLOOM, 10) + _opening(0, 0, 17, 27, ghost), turn=-4)
    )


def volcano(rng):
    smoke = "".join(
        solid(puff(x, y, r, r * 0.7, 9, rng), Tone("#a898a8", "#7c6c80", "#5c4c60"), LINE, 3)
        for x, y, r in ((70, -322, 52), (26, -290, 38), (2, -256, 26))
    )
    flows = (
        "M-24,-224Q-30,-180 -56,-150T-92,-60M6,-220Q14,-170 2,-140T20,-84M28,-224Q44,-170 78,-130"
        "T120,-30"
    )
    lava = (
        stroke(flows, RED.mid, 15) + stroke(flows, ORANGE.mid, 9) + stroke(flows, YELLOW.light, 3)
    )
    shade = (
        fill("M14,-230Q40,-100 70,30H220V-230Z", "#140820", 0.3)
        + stroke("M-120,-40l26,-44M-40,-30l12,-56M60,-20l-8,-50", BASALT.dark, 3)
    )
    cone = solid(
        "M-190,0Q-84,-84 -46,-228H46Q84,-84 190,0Q0,56 -190,0Z", BASALT, 2.4, 4, shade + lava
    )
    return (
        glow(0, -230, 170, ORANGE.mid, 0.7)
        + cone
        + solid(ellipse(0, -228, 47, 13), Tone(RED.mid, ORANGE.mid, YELLOW.light), 2.4, 0)
        + smoke
    )


def bridge():
    slats = "".join(
        solid(box(x, -17 - (36 - abs(x + 5)) * 0.14, 10, 34, 2), PALE_WOOD, 1.4, 1)
        for x in range(-40, 40, 10)
    )
    return slats + inked("M-42,-12V-26Q0,-38 42,-26V-12M-42,20V8Q0,-4 42,8V20", WOOD.dark, 3, 1.4)


def whale():
    spout = stroke("M-12,-34Q-12,-54 -26,-50M-12,-34Q-10,-58 2,-52", "#ffffff", 3.5)
    body = solid(
        "M-42,0C-44,-40 14,-40 26,-12Q36,-10 38,-24L28,-34L41,-31L52,-38Q52,-6 36,0Z",
        Tone("#7ca8f0", "#4c78d4", "#3456ac"),
        LINE,
        2.5,
    )
    return (
        stroke(ellipse(0, 0, 54, 8), "#fff", 2.5, 0.7)
        + spout
        + body
        + fill(circle(-24, -13, 2.6), INK)
        + stroke("M-40,-6q8,4 14,1", INK, 1.6)
    )
