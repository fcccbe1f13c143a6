"""Level 12: a road down the +x side, a curve in the -x-z quarter, and a night of parachutes."""

from vocabulary import *

rim = Rim(edge=414, nearest=414, farthest=512)
ROAD = [corner((306, 235)), (285, 130), (170, 40)]
CURVE = [corner((-338, -112)), (-270, -45), (-140, -8)]
UP_THE_ROAD = [ROAD[::-1], Area(262, 300, 300, 385)]
OFF_THE_ROAD = [ROAD[::-1], Area(218, 240, 405, 428)]
DOWN_THE_CURVE = [CURVE[::-1], Area(-438, -405, -260, -175)]
STRAIGHT_TO_CURVE = [NEARLY_STRAIGHT, corner((-335, -150)), Area(-430, -405, -230, -185)]
SHORT_OF_CURVE_END = [NEARLY_STRAIGHT, corner((-330, -155)), Area(-399, -394, -215, -185)]


def across(degrees, distance=None):
    return [NEARLY_STRAIGHT, rim(degrees, distance)]


WAVES = [
    wave(DAY, 0,
         helmet_bike(100, (236, 396), 16, ROAD, centre_at=8, to=DOWN_THE_CURVE),
         helmet_bike(1900, (-421, -250), 16, CURVE, centre_at=8, to=UP_THE_ROAD),
         helmet_bike(4300, (216, 417), 16, ROAD, centre_at=8, to=DOWN_THE_CURVE),
         helmet_bike(6100, (-423, -288), 16, CURVE, centre_at=8,
                     to=ending_at(OFF_THE_ROAD, (216, 411)))),
    wave(DAY, 1,
         plain(1600, (91, -407), 20, (150, -200), around(110, 140, 100), to=UP_THE_ROAD),
         helmet(1600, (92, -440), 22, (-20, -230), around(-125, 140, 100), to=UP_THE_ROAD),
         plain(1600, (93, -474), 12, NEARLY_STRAIGHT,
               to=[corner((-136, 402)), straight((-134, 414))]),
         helmet(100, (-149, 360), 21, (0, 220), around(-130, 140, 100),
                to=ending_at(DOWN_THE_CURVE, (-461, -213))),
         plain(100, (-155, 398), 19, (-170, 200), around(100, 140, 100), to=DOWN_THE_CURVE),
         helmet(100, (-161, 437), 13, NEARLY_STRAIGHT, to=DOWN_THE_CURVE),
         rocket(4900, (272, 376), 7, ROAD)),
    wave(DAY, 2,
         helmet(100, (290, 322), 14, ROAD, to=DOWN_THE_CURVE),
         helmet(100, (268, 360), 15, ROAD, to=DOWN_THE_CURVE),
         gorilla(100, (246, 392), 17, ROAD[:2], (200, -10), (90, -50), to=UP_THE_ROAD),
         helmet_bike(100, (-424, -263), 11, CURVE, to=UP_THE_ROAD)),
    wave(DAY, 3,
         gorilla(100, (-101, 425), 15, (-150, 220), (-135, 60), to=DOWN_THE_CURVE),
         gorilla(2200, (88, -426), 16, (-60, -240), (-125, -90), to=DOWN_THE_CURVE),
         gorilla(4600, (-71, 425), 17, (60, 240), (125, 90), to=UP_THE_ROAD),
         gorilla(6100, (118, -427), 15, (160, -230), (135, -70), to=UP_THE_ROAD),
         helmet_chute(13300, (-431, -133), 8, to=[ROAD[::-1], (227, 427)])),

    wave(AFTERNOON, 0, together(
        NEARLY_STRAIGHT,
        plain(100, (-380, 125), 9, to=UP_THE_ROAD),
        plain(100, (-300, 290), 10, to=across(308, 470)),
        plain(100, (-170, 385), 9, to=across(292, 405)),
        plain(100, (-40, 418), 10, to=across(274, 365)),
        plain(100, (92, 396), 11, to=ending_at(SHORT_OF_CURVE_END, (-393, -208))),
        plain(100, (205, 416), 11, to=STRAIGHT_TO_CURVE))),
    wave(AFTERNOON, 1,
         together(NEARLY_STRAIGHT,
                  plain(100, (-280, 213), 8, to=across(305, 440)),
                  plain(100, (-120, 380), 9, to=across(284)),
                  plain(100, (50, 372), 10, to=across(262, 385)),
                  plain(100, (190, 412), 11, to=STRAIGHT_TO_CURVE)),
         helmet(1900, (-230, -330), 12, to=UP_THE_ROAD),
         helmet(2800, (250, -310), 12, to=UP_THE_ROAD),
         helmet(4900, (59, -430), 10, to=(34, -414))),
    wave(AFTERNOON, 2,
         together(NEARLY_STRAIGHT,
                  plain(100, (-330, 208), 9, to=across(303, 455)),
                  plain(100, (-90, 420), 10, to=across(280)),
                  plain(100, (70, 392), 11, to=SHORT_OF_CURVE_END),
                  plain(100, (196, 380), 11, to=STRAIGHT_TO_CURVE)),
         helmet_bike(1000, (-425, -240), 12, CURVE, to=UP_THE_ROAD),
         helmet(1900, (-20, -394), 12, to=UP_THE_ROAD),
         helmet(4300, (-250, -320), 13, to=UP_THE_ROAD),
         helmet(6700, (270, -300), 12, to=UP_THE_ROAD),
         bike(8200, (-462, -315), 13, CURVE, to=ending_at(OFF_THE_ROAD, (234, 430)))),
    wave(AFTERNOON, 3,
         helmet_chute(100, at(290, 346), 7, to=UP_THE_ROAD),
         helmet_chute(100, at(130, 380), 7, to=ending_at(DOWN_THE_CURVE, (-425, -286))),
         gorilla(1000, (-422, -233), 12, CURVE, to=ending_at(UP_THE_ROAD, (306, 355))),
         plain(7300, (150, 370), 11, to=UP_THE_ROAD),
         helmet(7600, (-60, 385), 10, to=SHORT_OF_CURVE_END),
         helmet(9100, (-250, 300), 9, to=[corner((159, -209)), straight((203, -414))]),
         plain(9100, (100, 420), 11, to=ending_at(DOWN_THE_CURVE, (-405, -162))),
         rocket(9700, (281, 365), 6, ROAD),
         plain(10900, (60, 380), 12, to=UP_THE_ROAD),
         helmet(10900, (-140, 372), 11, to=DOWN_THE_CURVE)),

    wave(NIGHT, 0,
         helmet_bike(100, (-420, -145), 28, (-300, -10), (-160, 90), (-20, 110), (110, 190),
                     (190, 300),
                     corner((255, 346)), ROAD, to=[CURVE[::-1], (-428, -192)]),
         helmet(1600, (-181, -240), 11, to=UP_THE_ROAD),
         helmet(1600, (-101, -328), 12, to=UP_THE_ROAD),
         helmet(1600, (-220, -360), 14, snake(0.1), to=UP_THE_ROAD),
         chute(8200, (274, -186), 6, to=DOWN_THE_CURVE)),
    wave(NIGHT, 1,
         chute(100, (299, -387), 7, to=UP_THE_ROAD),
         helmet_chute(100, (50, -258), 8, to=UP_THE_ROAD),
         gorilla(1000, (-359, 215), 26, snake(0.12), around(-220, 55, 45), to=(-392, 30)),
         rocket(3400, (265, 384), 7, ROAD)),
    wave(NIGHT, 2,
         chute(100, at(222, 290), 7, at(222, 62), to=UP_THE_ROAD),
         helmet_chute(1600, at(262, 268), 8, at(262, 48), to=UP_THE_ROAD),
         chute(3200, at(304, 251), 7, at(304, 34), to=DOWN_THE_CURVE),
         helmet_chute(4800, at(345, 274), 6, at(345, 55), to=DOWN_THE_CURVE),
         chute(6400, at(24, 296), 6, at(24, 70), to=rim(176)),
         helmet_chute(7900, at(62, 319), 7, at(62, 81), to=DOWN_THE_CURVE),
         chute(9400, at(100, 302), 7, at(100, 66), to=DOWN_THE_CURVE),
         helmet_chute(10900, at(140, 310), 8, at(140, 58), to=UP_THE_ROAD)),
    wave(NIGHT, 3,
         gorilla(100, (286, 310), 19, ROAD, around(-150, 58, 52), to=DOWN_THE_CURVE),
         gorilla(100, (262, 356), 22, ROAD, around(220, 60, 50), to=DOWN_THE_CURVE),
         gorilla(100, (236, 394), 24, ROAD, around(-310, 59, 52),
                 to=ending_at(UP_THE_ROAD, (275, 271))),
         gorilla(100, (-25, 464), 15, straight((251, 455)), ROAD, to=DOWN_THE_CURVE),
         helmet_bike(100, (-430, -110), 9, CURVE, to=UP_THE_ROAD),
         helmet_bike(100, (-466, -321), 13, CURVE, to=OFF_THE_ROAD)),
]
