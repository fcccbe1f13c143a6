"""Level 7, the cave, night only: files that grow longer, then half a minute of single monkeys."""

from vocabulary import *

rim = Rim(edge=420, nearest=421, farthest=551)
ROW_TRACK = [(175, 310), (140, 200), corner((70, 105))]
THERE = bend(0.07)


def back_to(x, z):
    return [bend(0.08), near(x, z, 9)]


# The record without a path stands in the middle of this file.
SECOND_FILE = in_file(THERE,
                      helmet(3000, (419, 167), 8, centre_at=4, to=back_to(430, 120)),
                      plain(3000, (452, 166), 9, centre_at=5, to=back_to(430, 120)),
                      helmet(3000, (486, 167), 10, centre_at=6, to=back_to(430, 120)))

WAVES = [
    wave(NIGHT, 0,
         plain(100, at(3, 439), 9, to=rim(178, 421)),
         helmet(100, at(19, 455), 9, to=rim(-12)),
         plain(100, at(34, 515), 10, to=rim(262)),
         plain(100, at(213, 510), 9, to=rim(96)),
         helmet(100, at(225, 608), 10, to=rim(40, 551)),
         plain(100, at(238, 505), 10, to=rim(5))),
    wave(NIGHT, 1, behind_leader(
        ROW_TRACK,
        plain(100, (215, 418), 9, centre_at=5, to=rim(2)),
        plain(100, (238, 417), 10, centre_at=6, to=rim(182)),
        plain(100, (268, 416), 11, centre_at=6, to=rim(-34)),
        plain(100, (295, 417), 11, centre_at=6, to=rim(146)),
        helmet(100, (320, 418), 14, (85, 20), (62, -52), (8, -62), centre_at=11, to=rim(170)),
        plain(100, (348, 417), 11, centre_at=6, to=rim(214)),
        plain(100, (376, 416), 12, centre_at=6, to=rim(-10)),
        helmet(100, (404, 417), 11, centre_at=6, to=rim(-56)),
        plain(100, (432, 418), 12, centre_at=6, to=rim(234)),
        plain(100, (461, 416), 11, centre_at=6, to=rim(125)))),
    wave(NIGHT, 2,
         in_file(THERE,
                 plain(100, (-425, 168), 7, centre_at=4, to=back_to(-430, 125)),
                 helmet(100, (-453, 168), 8, centre_at=5, to=back_to(-430, 125)),
                 plain(100, (-486, 169), 9, centre_at=6,
                       to=ending_at(back_to(-430, 125), (-473, 131)))),
         SECOND_FILE[0],
         plain(100, (-500, -500), 0),
         SECOND_FILE[1:],
         in_file(THERE,
                 plain(6000, (-62, -422), 9, centre_at=4, to=back_to(-110, -428)),
                 helmet(6000, (-33, -453), 10, centre_at=5, to=back_to(-110, -428)),
                 plain(6000, (-4, -485), 11, centre_at=6, to=back_to(-110, -428))),
         in_file(THERE,
                 helmet(10000, (205, 425), 9, centre_at=4, to=rim(-30)),
                 plain(10000, (204, 456), 10, centre_at=5, to=rim(-40)),
                 helmet(10000, (205, 488), 11, centre_at=6, to=rim(-58)))),
    wave(NIGHT, 3,
         plain(7000, (430, 171), 9, to=rim.turn(6)),
         helmet(8200, (431, 115), 8, to=rim.turn(-5)),
         plain(8200, (429, 59), 8, to=rim.turn(-7)),
         helmet(9100, (430, 3), 7, to=rim.turn(-6)),
         plain(9400, (432, -53), 9, to=rim.turn(-9)),
         rocket(11800, (-428, -70), 4),
         helmet(15000, (-257, -425), 10, to=rim.turn(7)),
         plain(15900, (-168, -426), 9, to=[corner((-138, -179)), straight((-239, -420))]),
         helmet(16500, (-78, -424), 8, to=rim.turn(6)),
         plain(17100, (12, -426), 8, to=rim.turn(8)),
         helmet(17700, (102, -425), 9, to=rim.turn(9)),
         rocket(20400, (90, 427), 4),
         plain(22400, (-426, 92), 8, to=rim.turn(7)),
         helmet(23900, (-427, 257), 10, to=(-408, 206)),
         plain(23300, (-425, 174), 9, to=rim.turn(-6)),
         plain(25100, (-425, 3), 6),
         helmet(24800, (-190, 424), 9, to=rim.turn(8)),
         plain(24800, (-84, 426), 8, to=rim.turn(-7)),
         rocket(28700, (424, -372), 1)),
]
