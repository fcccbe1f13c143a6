"""The 17 places in the order of their levels. Each has its `SETTINGS` and a `build(place)`."""

import importlib

NAMES = [
    "banana_grove",
    "mill_river",
    "toadstool_glade",
    "monkey_temple",
    "shipwreck_beach",
    "miners_gulch",
    "crystal_cave",
    "windmill_farm",
    "stilt_village",
    "baobab_plain",
    "red_canyon",
    "autumn_keep",
    "snowy_pass",
    "frozen_lake",
    "blossom_shrine",
    "haunted_hollow",
    "fire_mountain",
]
NUMBERS = range(1, len(NAMES) + 1)


def level(number):
    return importlib.import_module(f"{__name__}.{NAMES[number - 1]}")
