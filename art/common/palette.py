"""The game's colours, as sRGB hex strings, and their conversions."""

import numpy as np

INK = "#2b1510"
WHITE = "#fffdf6"
CREAM = "#ffe6bd"

SHADOW = "#6a5a9a"

GOLDEN_FUR = "#f7a226"
THIEF_FUR = "#7a4430"
GORILLA_FUR = "#4b5590"

BANANA = "#ffd92e"
GOLD = "#ffbe1f"
ORANGE = "#ff7d1a"
RED = "#ec2f2a"
PINK = "#ff7fa8"
PURPLE = "#7a3cc8"
BLUE = "#2486f0"
ICE = "#9defff"
TEAL = "#14aab4"
LEAF = "#55bf2e"
DARK_LEAF = "#237a34"

PALE_WOOD = "#eec083"
WOOD = "#b9722f"
DARK_WOOD = "#6b3a1c"
ROPE = "#e8cb8a"
STONE = "#9b9cab"
STEEL = "#c3d2e2"
IRON = "#4e586e"
RUBBER = "#2f2c3a"


def rgb(colour):
    """A hex string, or anything already numeric, as sRGB floats in 0..1."""
    if isinstance(colour, str):
        return np.array([int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)
    return np.asarray(colour, np.float32)


def mix(first, second, amount):
    return rgb(first) + (rgb(second) - rgb(first)) * amount


def linear(colour):
    """The colour in linear light, as Blender and glTF want it."""
    value = rgb(colour)
    return np.where(value <= 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4)
