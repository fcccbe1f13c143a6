"""What props are made of, and the one small texture that holds it all.

Every swatch is a tile of the atlas. Down the tile runs its pattern (a gradient, planks, stripes);
across it runs the light, from cool shade to warm sun. A vertex picks its place in the pattern with
v and its baked light with u, so a prop is lit smoothly and stays crisp at any distance.
"""

from dataclasses import dataclass

import numpy as np

from art.places.colour import gradient, palette, to_image

TILE_WIDTH, TILE_HEIGHT, MARGIN, COLUMNS = 48, 128, 8, 16

# What a colour is multiplied by, from deepest shade to full light.
DAYLIGHT = [(0.38, 0.40, 0.56), (0.68, 0.71, 0.84), (0.96, 0.96, 0.96), (1.16, 1.12, 1.0)]
MOONLIGHT = [(0.03, 0.03, 0.09), (0.36, 0.36, 0.60), (0.70, 0.72, 0.94), (1.0, 1.02, 1.15)]
_GLOW = [(0.62, 0.60, 0.72), (0.85, 0.85, 0.9), (1.05, 1.05, 1.05), (1.25, 1.25, 1.2)]


@dataclass(frozen=True)
class Swatch:
    """`colours` run from tone 0 to tone 1: blended, or as so many hard `stripes`.

    `courses` cuts the pattern into planks or rows with a `joint` that dark between them. A swatch
    that has a `glow` is never fogged and lights the ground that far around it at night; a glow of
    1 is for the lesser parts of a lamp.
    """

    colours: str
    courses: int = 0
    joint: float = 0.68
    stripes: int = 0
    glow: float = 0

    def like(self, tone):
        """A plain swatch of the colour at that tone."""
        return Swatch((gradient(self.colours, np.array(tone)) * 255).astype("u1").tobytes().hex())

    def pattern(self, tones):
        if self.stripes:
            stops = palette(self.colours)
            return stops[(tones * self.stripes * 0.999).astype(int) % len(stops)]
        colours = gradient(self.colours, tones)
        if self.courses:
            course, within = np.divmod(tones * self.courses * 0.999, 1)
            shade = 1.08 - 0.16 * within + 0.05 * np.sin(course * 2.4)
            colours = colours * np.where(within > 0.8, self.joint, shade)[:, None]
        return colours


def _inside_margin(size):
    return np.clip((np.arange(size) + 0.5 - MARGIN) / (size - 2 * MARGIN), 0, 1)


class Atlas:
    def __init__(self, swatches, light):
        self.size = np.array([COLUMNS * TILE_WIDTH, -(-len(swatches) // COLUMNS) * TILE_HEIGHT])
        picture = np.zeros((self.size[1], self.size[0], 3))
        for index, swatch in enumerate(swatches):
            stops = np.array(_GLOW if swatch.glow else light)
            along = _inside_margin(TILE_WIDTH) * (len(stops) - 1)
            ramp = np.stack([np.interp(along, range(len(stops)), band) for band in stops.T], -1)
            x, y = index % COLUMNS * TILE_WIDTH, index // COLUMNS * TILE_HEIGHT
            pattern = swatch.pattern(_inside_margin(TILE_HEIGHT))
            picture[y : y + TILE_HEIGHT, x : x + TILE_WIDTH] = pattern[:, None] * ramp
        self.image = to_image(picture)

    def uv(self, swatch_indices, light, tones):
        tile = np.array([TILE_WIDTH, TILE_HEIGHT])
        corner = np.stack([swatch_indices % COLUMNS, swatch_indices // COLUMNS], -1) * tile
        within = np.clip(np.stack([light, tones], -1), 0, 1)
        return (corner + MARGIN + within * (tile - 2 * MARGIN)) / self.size


# Swatches that several places share.
BARK = Swatch("6c4428 96643a b07a44")
PALM_BARK = Swatch("8a5a2e c8975a", courses=9)
WOOD = Swatch("8f5a2c c48a48")
DARK_WOOD = Swatch("4a2c1c 70452a")
PLANKS = Swatch("b5773a dba660", courses=6)
DARK_PLANKS = Swatch("6b4226 9a6436", courses=7)
CUT_WOOD = Swatch("c9985a f2d49a", courses=3)
THATCH = Swatch("f2cf62 d9a23c b47a2a")
ROPE = Swatch("c9a868 e8d29a")
STONE = Swatch("70748a 9498a2 b8b4ac")
MASONRY = Swatch("8d8c92 c9c3b4", courses=8)
MOSSY_STONE = Swatch("68707c 8c9094 a0a498 84ac48")
PLASTER = Swatch("e2cda2 fff3d6")
RED_TILES = Swatch("c23f2c ee7040", courses=6)
BLUE_TILES = Swatch("2f6aa8 57a6d9", courses=6)
IRON = Swatch("3c414f 737c8f")
GOLD = Swatch("d98e14 ffe05a")
RED = Swatch("b8262a f2503a")
WHITE = Swatch("dcd8d0 ffffff")
SHADOW = Swatch("140e18 2a1c24")
BONE = Swatch("cdb98e fff6dc")
SNOW = Swatch("cfe2f7 ffffff")
BANANA = Swatch("8aa82a ffd92e ffe95c ffd92e 6b4a1c")
LEAF = Swatch("1f7a34 4db234 a4dc46")
DEEP_LEAF = Swatch("14573a 2a8c3c 6cc244")
FROND = Swatch("1f8034 58b836 a4dc4c", courses=9, joint=0.84)
GRASS = Swatch("2c7c2c 62b030 b8dc50")
DRY_GRASS = Swatch("a8832e dcb850 f8e58c")
NEEDLES = Swatch("58ab52 257a48 14503e")
WINDOW = Swatch("ffa82e ffe98a", glow=110)
FLAME = Swatch("fff3a0 ffb52a ff5a1e", glow=250)
LAMP = Swatch("ffb23c fff2b0", glow=210)
