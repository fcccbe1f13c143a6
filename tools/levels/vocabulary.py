"""Every word that a level description may use, for `from vocabulary import *`."""

from enemies import (AFTERNOON, DAY, NIGHT, behind_leader, bike, chute, chute_gorilla, gorilla,
                     helmet, helmet_bike, helmet_chute, helmet_gorilla, in_file, plain, rocket,
                     together, wave)
from routes import ending_at
from shapes import (CENTRE, DIRECT, NEARLY_STRAIGHT, Area, Rim, around, at, bend, corner, exactly,
                    near, snake, straight, sweeps, zigzag)
