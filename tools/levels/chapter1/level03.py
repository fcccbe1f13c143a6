"""Level 3: a direct afternoon that ends in the first rocket, and a winding night."""

from vocabulary import *

rim = Rim(edge=420, nearest=417, farthest=590)
DIAGONAL_LANE = [(235, 210), (120, 85)]


def across(turn, distance=None):
    return [NEARLY_STRAIGHT, rim.turn(turn, distance)]


WAVES = [
    wave(DAY, 0,
         plain(100, at(186, 430), 11, to=rim.turn(175, 417)),
         plain(2200, (335, 282), 12, to=rim.turn(160)),
         helmet(100, at(302, 507), 14, to=rim.turn(-95))),
    wave(DAY, 2,
         helmet(100, at(178, 421), 8, to=rim.turn(185)),
         plain(5000, at(-29, 491), 11, to=rim.turn(100)),
         helmet(100, at(12, 436), 9, to=rim.turn(180)),
         plain(4000, at(108, 450), 10, to=rim.turn(-30))),
    wave(DAY, 1,
         plain(100, (-59, -429), 23, around(195, 140, 115, start=-70), zigzag(3, 22),
               to=(-9, -438)),
         plain(8000, at(-5, 427), 7, to=rim.turn(-22)),
         plain(100, at(97, 440), 12, to=rim.turn(85)),
         plain(8000, at(19, 454), 10, to=rim.turn(-100))),
    wave(DAY, 3,
         plain(100, at(45, 573), 13, to=rim.turn(180, 590)),
         plain(2000, at(38, 545), 12, to=rim.turn(75)),
         helmet(1000, at(52, 541), 12, to=rim.turn(200)),
         plain(10000, at(270, 425), 9, to=rim.turn(175)),
         helmet(10000, at(254, 443), 10, to=rim.turn(95)),
         plain(10000, at(287, 447), 11, to=rim.turn(-95)),
         helmet(13300, at(279, 434), 10, to=rim.turn(-20)),
         plain(13000, at(261, 431), 9, to=rim.turn(190))),

    wave(AFTERNOON, 0, together(
        NEARLY_STRAIGHT,
        plain(100, at(8, 430), 7, to=across(175)),
        plain(4000, at(166, 440), 8, to=across(100)),
        plain(1800, at(-12, 435), 8, to=across(195)))),
    wave(AFTERNOON, 1, together(
        NEARLY_STRAIGHT,
        plain(100, at(91, 421), 6, to=across(180)),
        plain(7000, at(72, 446), 7, to=across(-85)),
        plain(3000, at(262, 429), 7, to=across(190)),
        plain(14000, at(117, 477), 8, to=across(-30)),
        plain(11000, at(284, 438), 8, to=across(90)))),
    wave(AFTERNOON, 2,
         helmet(12000, (410, -427), 7, DIRECT, to=across(155)),
         together(
             NEARLY_STRAIGHT,
             plain(100, at(100, 432), 8, to=across(175)),
             helmet(4000, at(-34, 520), 9, to=across(-75)),
             plain(8000, at(80, 436), 8, to=across(100)),
             helmet(18000, at(-54, 533), 10, to=across(175)),
             plain(17000, at(110, 452), 9, to=across(-35)))),
    wave(AFTERNOON, 3, together(
        NEARLY_STRAIGHT,
        plain(100, at(260, 434), 7, to=across(180)),
        plain(8000, at(277, 437), 8, to=across(-95)),
        plain(4000, at(100, 438), 8, to=across(175)),
        plain(12000, at(80, 441), 9, to=across(95)),
        plain(16000, at(294, 469), 9, to=across(170)),
        plain(20000, at(60, 494), 10, to=across(40)),
        plain(24000, at(314, 610), 12, to=across(200)),
        plain(26000, at(-26, 475), 9, to=across(-80)),
        plain(27000, at(-13, 440), 8, to=across(185)),
        plain(28000, at(0, 435), 8, to=across(90)),
        plain(29000, at(12, 442), 9, to=across(180)),
        plain(30000, at(25, 470), 10, to=across(-35)),
        plain(30000, at(-33, 512), 10, to=across(105)),
        rocket(32500, (423, 313), 7))),

    wave(NIGHT, 0,
         plain(100, (422, 93), 29, zigzag(4, 38), around(270, 104, 96), to=rim.turn(165)),
         helmet(100, at(184, 429), 14, snake(0.14), to=rim.turn(-90)),
         plain(100, at(293, 462), 19, snake(-0.17), to=rim.turn(170))),
    wave(NIGHT, 1,
         plain(100, at(270, 433), 18, zigzag(5, 42), to=rim(5)),
         plain(100, at(255, 442), 25, around(-190, 130, 100), to=rim(-12)),
         plain(100, at(283, 437), 22, around(150, 120, 90), zigzag(2, 18), to=rim(16))),
    wave(NIGHT, 2,
         plain(100, at(88, 426), 26, around(362, 114, 100), to=rim.turn(175)),
         plain(100, at(-8, 441), 30, around(400, 135, 120), to=rim.turn(20)),
         plain(100, at(277, 432), 28, around(-375, 124, 108), to=rim.turn(180))),
    wave(NIGHT, 3,
         helmet(100, at(178, 424), 21, zigzag(7, 30), to=rim.turn(185)),
         helmet(2500, at(104, 440), 25, zigzag(9, -28), to=rim.turn(-25)),
         helmet(1500, at(-17, 446), 23, zigzag(8, 32), to=rim.turn(35))),
    wave(NIGHT, 2, helmet(2000, (-84, -425), 7, NEARLY_STRAIGHT, to=across(180))),
    wave(NIGHT, 3, together(
        DIAGONAL_LANE,
        plain(100, (320, 266), 10, to=rim(250)),
        plain(100, (356, 292), 11, to=rim(272)),
        plain(100, (396, 321), 12, to=rim(295)))),
]
