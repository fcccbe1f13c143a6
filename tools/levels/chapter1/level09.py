"""Level 9: the first gorillas; most come and go by two gates at the ends of the -z half."""

from vocabulary import *

rim = Rim(edge=420, nearest=418, farthest=533)
MINUS_GATE, PLUS_GATE = (-436, -215), (443, -239)
MINUS_ROAD = [(-320, -205), (-200, -165), (-110, -70)]
PLUS_ROAD = [(340, -170), (200, -60)]
FROM_MINUS = [corner((-428, -212)), MINUS_ROAD]
FROM_PLUS = [corner((434, -232)), PLUS_ROAD]
TO_MINUS = [MINUS_ROAD[::-1], near(*MINUS_GATE, 12)]
TO_PLUS = [PLUS_ROAD[::-1], near(*PLUS_GATE, 12)]
SMALL_LOOP = around(-270, 95, 50, start=60)
COLUMN_TRACK = [(370, -130), (270, 10), (150, 100)]


def circle_for(degrees):
    """The night column's shared circle; it widens the longer a monkey stays on it."""
    return around(degrees, 95, 95 + round(degrees / 20), start=70)


WAVES = [
    wave(DAY, 0,
         plain(100, (433, -215), 17, corner((425, -200)), snake(0.16), to=TO_MINUS),
         helmet(100, (450, -266), 20, FROM_PLUS, around(-130, 120, 90), to=TO_PLUS),
         plain(100, (468, -317), 23, FROM_PLUS, around(170, 130, 85), to=(-73, 413)),
         bike(3700, (-452, -262), 13, FROM_MINUS, to=TO_PLUS),
         chute(100, (-418, -340), 5, to=TO_PLUS)),
    wave(DAY, 1,
         plain(100, (-25, -436), 10, to=TO_MINUS),
         plain(100, (52, -438), 11, to=rim(95)),
         plain(100, (130, -434), 11, to=TO_MINUS),
         plain(100, (206, -436), 12, to=TO_PLUS),
         helmet(100, (-440, -150), 12, FROM_MINUS, to=TO_PLUS),
         helmet(100, (-444, -95), 13, FROM_MINUS, to=rim(8)),
         helmet(2000, (448, -290), 12, FROM_PLUS, to=rim(176, 418)),
         helmet(2000, (452, -332), 13, FROM_PLUS, to=rim(272))),
    wave(DAY, 2,
         together(FROM_MINUS,
                  plain(100, (-440, -171), 13, centre_at=7, to=TO_PLUS),
                  helmet(100, (-452, -135), 13, centre_at=7, to=TO_PLUS),
                  plain(100, (-464, -98), 14, centre_at=8, to=TO_PLUS),
                  plain(100, (-488, -44), 14, centre_at=8, to=TO_PLUS),
                  plain(100, (-446, -252), 12, centre_at=6, to=TO_PLUS)),
         plain(100, (-444, -312), 17, FROM_MINUS[0], (-300, -60), (-150, 70), to=rim(4)),
         helmet(100, (-441, -366), 20, FROM_MINUS[0], (-260, -215), around(120, 130, 90),
                to=rim(262)),
         plain(100, (-437, -421), 16, FROM_MINUS[0], snake(0.12), to=rim(84)),
         rocket(7500, (436, -320), 6)),
    wave(DAY, 3,
         helmet(100, (446, -280), 14, FROM_PLUS, to=TO_MINUS),
         plain(100, (462, -322), 15, FROM_PLUS, to=TO_MINUS),
         helmet(100, (484, -365), 22, FROM_PLUS, around(200, 125, 85), to=rim(280)),
         helmet(100, (452, -170), 18, FROM_PLUS[0], (280, -240), (90, -150),
                to=[(-120, 40), (-290, -50), TO_MINUS[-1]]),
         plain(100, (455, -120), 17, FROM_PLUS[0], snake(-0.14), to=rim(105)),
         plain(3300, (435, -30), 16, FROM_PLUS, to=TO_MINUS),
         plain(3300, (462, -50), 16, FROM_PLUS, to=TO_MINUS),
         plain(3300, (491, -28), 17, FROM_PLUS, to=TO_MINUS),
         gorilla(3600, (464, 4), 19, FROM_PLUS, to=[(-110, -130), (-290, -225), TO_MINUS[-1]])),

    wave(AFTERNOON, 0,
         helmet(100, at(98, 452), 28, snake(0.2), around(250, 150, 80), centre_at=24, to=TO_MINUS),
         helmet(100, at(52, 540), 29, zigzag(3, 45), around(-260, 140, 75), centre_at=24,
                to=ending_at(TO_PLUS, (464, -232))),
         bike(2700, (446, -272), 12, FROM_PLUS, to=TO_MINUS),
         chute(4000, (-422, -330), 6, to=TO_PLUS),
         helmet_bike(15700, (452, -280), 12, FROM_PLUS, to=TO_MINUS),
         chute(20000, (-455, -60), 5, to=rim(290))),
    wave(AFTERNOON, 1,
         in_file(MINUS_ROAD,
                 plain(100, (-430, -228), 12, to=TO_PLUS),
                 helmet(100, (-436, -288), 12, to=TO_PLUS),
                 plain(100, (-440, -350), 13, to=TO_PLUS),
                 plain(100, (-440, -410), 12, crossing=[corner((-40, -13)), straight((48, 3))],
                       to=[PLUS_ROAD[::-1], (455, -257)]),
                 helmet(100, (-385, -450), 14, to=TO_PLUS),
                 plain(100, (-317, -466), 15, to=TO_PLUS)),
         gorilla(100, (450, -285), 14, FROM_PLUS[0], PLUS_ROAD[0], (190, -130), (60, -90),
                 to=TO_PLUS)),
    wave(AFTERNOON, 2,
         plain(100, (41, -425), 10, to=TO_MINUS),
         plain(100, (124, -428), 11, to=TO_MINUS),
         plain(100, (208, -426), 12, to=TO_PLUS),
         plain(100, (291, -430), 14, snake(0.1), to=TO_MINUS),
         chute(100, at(40, 549), 7, to=TO_MINUS),
         helmet_bike(2300, (-446, -290), 13, FROM_MINUS, to=TO_PLUS)),
    wave(AFTERNOON, 3,
         gorilla(100, (428, -262), 12, FROM_PLUS, to=TO_MINUS),
         gorilla(100, at(57, 504), 17, snake(0.18), to=TO_PLUS),
         gorilla(100, (-436, -255), 15, FROM_MINUS[0], (-320, -60), (-140, 50), to=TO_MINUS)),

    wave(NIGHT, 0,
         chute(100, (-420, -15), 5, to=TO_MINUS),
         chute(700, (-424, 62), 6, to=TO_MINUS),
         chute(700, (-426, 136), 6, to=TO_PLUS),
         chute(2500, (-428, 208), 7, to=TO_MINUS),
         rocket(1900, (440, 20), 7, straight((466, -226)), PLUS_ROAD)),
    wave(NIGHT, 1,
         helmet(100, (440, -110), 32, FROM_PLUS[0], (330, -110), (200, 50), SMALL_LOOP,
                centre_at=26, to=TO_MINUS),
         helmet(100, (-440, -222), 29, (-300, -80), (-150, 70), (-30, 112), SMALL_LOOP,
                centre_at=23, to=TO_PLUS),
         in_file([],
                 plain(100, (-10, 424), 10, to=TO_MINUS), plain(100, (-46, 430), 11, to=TO_MINUS)),
         plain(100, (82, 426), 8, to=rim(268)),
         plain(100, (165, 428), 10, to=rim(184)),
         helmet_bike(16800, (452, -251), 11, PLUS_ROAD, to=TO_MINUS)),
    wave(NIGHT, 2,
         bike(100, (428, -175), 30, (290, -90), around(450, 135, 85),
              to=[corner((-411, 239)), straight((-420, 243))]),
         gorilla(100, (432, -168), 14, snake(0.1), to=TO_MINUS),
         chute(100, at(86, 425), 5, to=TO_PLUS),
         gorilla(3000, (-455, -237), 13, MINUS_ROAD, to=TO_PLUS)),
    wave(NIGHT, 3,
         behind_leader(COLUMN_TRACK,
                       helmet(100, (460, -207), 13, circle_for(60), centre_at=9, to=TO_MINUS),
                       helmet(100, (459, -180), 17, circle_for(165), centre_at=13,
                              to=[corner((170, 31)), straight((420, 37))]),
                       helmet(100, (460, -150), 21, circle_for(270), centre_at=16,
                              to=ending_at(TO_PLUS, (463, -264))),
                       helmet(100, (459, -122), 24, circle_for(375), centre_at=20, to=rim(265)),
                       helmet(100, (460, -94), 28, circle_for(480), centre_at=23, to=rim(92)),
                       helmet(100, (460, -65), 32, circle_for(585), centre_at=27, to=TO_PLUS),
                       helmet(100, (459, -37), 35, circle_for(690), centre_at=30, to=rim(172))),
         rocket(15400, (-310, -429), 5),
         rocket(25000, (430, -300), 4),
         rocket(35000, (-286, -416), 3)),
]
