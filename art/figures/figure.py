"""What every model is made of: painted pieces, grouped into rigid parts that turn on joints."""

from dataclasses import dataclass, field, replace
from typing import Callable, Optional

from art.common.shapes import Surface


@dataclass(frozen=True)
class Piece:
    """`paint` is a colour or a function that fills a `paint.Canvas` in the surface's own axes."""

    surface: Surface
    paint: Callable | str
    gloss: float = 0.1
    glow: float = 0.0
    texels: float = 1.0  # texture density, relative to the other pieces
    shading: float = 1.0  # the share of the baked light and shadow that it takes

    def mirrored(self):
        return replace(self, surface=self.surface.mirrored())

    def transformed(self, matrix):
        return replace(self, surface=self.surface.transformed(matrix))


@dataclass
class Part:
    """`joint` and the pieces are in the figure's axes, at rest."""

    name: str
    joint: tuple
    pieces: list
    parent: Optional[str] = None
    welded: bool = False  # in the game it is one mesh with its parent
    colour: Optional[str] = None  # in the game it is drawn in this plain colour

    def mirrored(self, name):
        x, y, z = self.joint
        return replace(
            self, name=name, joint=(-x, y, z), pieces=[p.mirrored() for p in self.pieces]
        )


@dataclass
class Figure:
    """Parts that share one texture. Parents come before their children."""

    name: str
    parts: list = field(default_factory=list)
    texture_size: int = 512
    shadow_reach: float = 2.0  # how far one piece darkens another

    def pieces(self):
        """Every (part, piece) pair."""
        return [(part, piece) for part in self.parts for piece in part.pieces]


def rigid(name, pieces, texture_size=256):
    """A figure of one part that turns about the origin."""
    return Figure(name, [Part(name, (0, 0, 0), pieces)], texture_size)


def pair(*pieces):
    """The pieces and their mirror images."""
    return [*pieces, *(piece.mirrored() for piece in pieces)]
