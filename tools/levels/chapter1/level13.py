"""Level 13: columns on three roads, helmet parachutes, and a few routes that circle the centre."""

from vocabulary import *

rim = Rim(edge=422, nearest=420, farthest=536)
LOW_ROAD = [(-262, -345), corner((-272, -235)), (-245, -130), (-140, -55)]
HIGH_ROAD = [corner((238, 300)), (215, 180), (125, 70)]
SIDE_ROAD = [(-345, 52), corner((-250, 60)), (-130, 45)]
HIGH_EXIT = Area(160, 205, 403, 445)
OUT_LOW = [LOW_ROAD[::-1], Area(-285, -235, -448, -410)]
OUT_HIGH = [HIGH_ROAD[::-1], HIGH_EXIT]
OUT_SIDE = [SIDE_ROAD[::-1], Area(-470, -420, 0, 62)]
OUT_PLUS = Area(417, 435, -124, -83)

BLOCK_MOUTH = corner((275, -300))
HELMET_BRANCH = [(170, -286), (70, -280), (38, -200), (28, -100)]
PLAIN_BRANCH = [(268, -200), (262, -70), (200, -12), (100, -4)]
UP_THE_MIDDLE = [straight((24, -406)), (2, -290), (-3, -140)]

WAVES = [
    wave(DAY, 0,
         gorilla(100, (198, 427), 16, HIGH_ROAD, to=OUT_LOW),
         helmet_chute(2000, at(5, 409), 8, at(-24, 96), to=OUT_SIDE),
         helmet_chute(2200, at(98, 432), 9, at(100, 104), to=OUT_LOW),
         bike(5000, (-262, -438), 15, LOW_ROAD, to=OUT_HIGH)),
    wave(DAY, 1,
         rocket(1900, (-254, -425), 7, LOW_ROAD),
         in_file(LOW_ROAD,
                 helmet_bike(100, (-249, -457), 13, centre_at=7, to=OUT_HIGH),
                 bike(100, (-420, -460), 14, centre_at=8, to=OUT_HIGH),
                 helmet_bike(100, (-441, -281), 15, centre_at=9, to=OUT_HIGH),
                 bike(100, (-442, -55), 16, centre_at=10, to=OUT_HIGH)),
         helmet_bike(100, (-441, 122), 15, exactly((-441, -280), (-420, -460), (-249, -457)),
                     LOW_ROAD,
                     centre_at=9, to=OUT_HIGH),
         helmet_bike(3400, (195, 449), 14, HIGH_ROAD, to=OUT_LOW)),
    wave(DAY, 2,
         helmet_chute(100, (-420, -209), 9, (-100, -43), to=OUT_HIGH),
         helmet_chute(1300, (-432, -382), 18, (-105, -45), around(230, 113, 45), to=OUT_PLUS),
         helmet_chute(100, (-426, -270), 12, (-102, -44), around(-95, 111, 70), to=OUT_HIGH),
         helmet_chute(100, (-430, -326), 14, (-104, -43), around(140, 112, 60), to=rim(108)),
         helmet_chute(10300, (409, 28), 9, (92, 14), to=OUT_SIDE),
         helmet_chute(11200, (452, 132), 15, (101, 31), around(-170, 106, 50), to=OUT_SIDE),
         helmet_chute(10000, (428, 80), 11, (96, 22), around(42, 98, 80), to=OUT_LOW)),
    wave(DAY, 3,
         helmet_chute(100, (435, 128), 7, to=OUT_SIDE),
         bike(700, (210, 424), 13, bend(-0.08), to=OUT_LOW),
         rocket(700, (-34, 427), 6, straight((212, 426)), HIGH_ROAD),
         gorilla(1900, (-432, 44), 14, SIDE_ROAD, to=OUT_SIDE),
         together(UP_THE_MIDDLE,
                  helmet(2800, (98, -424), 11, centre_at=6, to=OUT_PLUS),
                  plain(2800, (131, -428), 12, centre_at=6, to=OUT_SIDE),
                  plain(2800, (161, -432), 11, centre_at=6, to=OUT_PLUS),
                  helmet(2800, (192, -438), 13, centre_at=6, to=OUT_HIGH))),

    wave(AFTERNOON, 0, in_file(
        BLOCK_MOUTH,
        plain(100, (356, -424), 18, PLAIN_BRANCH, to=OUT_SIDE),
        helmet(100, (356, -451), 19, HELMET_BRANCH, to=OUT_HIGH),
        plain(100, (383, -451), 20, PLAIN_BRANCH, to=OUT_LOW),
        helmet(100, (383, -424), 20, HELMET_BRANCH, to=OUT_SIDE),
        plain(100, (411, -424), 21, PLAIN_BRANCH, to=OUT_SIDE),
        helmet(100, (411, -451), 22, HELMET_BRANCH, to=OUT_LOW),
        plain(100, (438, -451), 23, PLAIN_BRANCH, to=OUT_HIGH),
        helmet(100, (438, -424), 24, HELMET_BRANCH, to=OUT_SIDE))),
    wave(AFTERNOON, 1,
         in_file(SIDE_ROAD,
                 helmet(100, (-430, 39), 11, to=OUT_PLUS),
                 helmet(100, (-449, 138), 16, (-50, 88), (35, 70), to=OUT_LOW),
                 helmet(100, (-456, 257), 17, (-85, -40), (-5, -72), to=OUT_SIDE)),
         helmet_bike(2500, (-256, -430), 14, LOW_ROAD, to=OUT_HIGH)),
    wave(AFTERNOON, 2,
         helmet_bike(100, (218, 419), 37, HIGH_ROAD, around(-540, 109, 87),
                     to=[SIDE_ROAD[::-1], (-429, 58)]),
         rocket(3100, (-238, -426), 6, LOW_ROAD),
         plain(3100, (417, 51), 11, (220, 36), to=OUT_SIDE),
         helmet(3100, (451, 20), 13, (230, -8), to=OUT_LOW),
         plain(3100, (467, 73), 14, (220, 76), to=OUT_LOW)),
    wave(AFTERNOON, 3,
         gorilla(100, (-251, -418), 44, LOW_ROAD, around(720, 60, 52),
                 to=[LOW_ROAD[::-1], (-292, -438)]),
         helmet_chute(3100, at(8, 422), 7, to=OUT_SIDE),
         plain(2800, at(10, 467), 8, DIRECT, to=OUT_SIDE),
         helmet_chute(7300, at(100, 430), 7, to=[bend(-0.06), HIGH_EXIT]),
         plain(7300, at(102, 472), 7, DIRECT, to=[bend(-0.08), HIGH_EXIT]),
         rocket(12000, (-213, -427), 6, LOW_ROAD),
         helmet_bike(14400, (222, 435), 13, HIGH_ROAD, to=OUT_LOW),
         helmet_bike(15000, (47, 481), 14, straight((214, 432)), HIGH_ROAD, to=OUT_SIDE)),

    wave(NIGHT, 0,
         plain(100, (421, 66), 12, to=OUT_SIDE),
         helmet(100, (438, -75), 13, to=OUT_SIDE),
         plain(100, (493, -6), 15, to=OUT_LOW),
         plain(1900, (-332, -416), 16, LOW_ROAD, to=OUT_HIGH),
         plain(1900, (-182, -423), 14, LOW_ROAD, to=(306, -431)),
         helmet(1900, (-266, -490), 17, LOW_ROAD, to=OUT_HIGH)),
    wave(NIGHT, 1,
         helmet_chute(100, at(184, 424), 9, at(184, 78), to=OUT_HIGH),
         helmet_chute(2200, at(274, 430), 8, at(274, 66), to=rim(104)),
         helmet_chute(4000, at(-4, 428), 8, at(-4, 84), to=OUT_SIDE),
         helmet_chute(6100, (246, 364), 10, at(56, 90), to=OUT_LOW),
         plain(100, (-258, -432), 16, LOW_ROAD, to=OUT_HIGH),
         plain(100, (-288, -477), 18, LOW_ROAD, to=OUT_HIGH),
         plain(100, (436, 70), 13, bend(-0.14), to=OUT_PLUS)),
    wave(NIGHT, 2,
         helmet_bike(100, (186, 427), 32, HIGH_ROAD, around(-280, 108, 52),
                     to=[HIGH_ROAD[::-1], (205, 429)]),
         helmet_chute(100, (-283, -422), 7, to=OUT_LOW),
         plain(4300, (423, 10), 11, to=OUT_SIDE),
         helmet(4300, (440, -66), 13, to=OUT_LOW),
         plain(4300, (452, 84), 12, bend(-0.12), to=OUT_PLUS)),
    wave(NIGHT, 3,
         gorilla(100, (220, 427), 28, HIGH_ROAD[0], corner((205, 190)), zigzag(4, 42),
                 around(100, 61, 59, start=120),
                 to=OUT_LOW),
         helmet_bike(100, (-271, -425), 38, LOW_ROAD[:3], around(385, 168, 92), bend(-0.25),
                     to=[LOW_ROAD[::-1], (-239, -419)]),
         rocket(8500, (247, 437), 6, HIGH_ROAD),
         chute(9400, (465, -395), 6, to=OUT_SIDE),
         chute(9400, (491, -487), 5, to=rim(142, 536)),
         helmet_chute(11200, (427, -116), 7, to=OUT_LOW),
         rocket(13100, (-357, -470), 8, LOW_ROAD)),
]
