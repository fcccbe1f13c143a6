"""Small flat drawings that are strewn over the ground, each about one unit in radius."""

import numpy as np

from art.places.colour import rgb

_SHADOW_OFFSET = np.array([0.22, -0.22])


class Motif:
    def __init__(self):
        self._points, self._paints, self._faces = [], [], []

    def fan(self, points, shades, alpha=1, colour=None, shadow=False):
        """A polygon about its first point. `shades` scale the copy's tint, or else `colour`."""
        first, count = len(self._points), len(points)
        self._faces += [(first, first + i, first + i + 1) for i in range(1, count - 1)]
        self._points += list(points)
        own = rgb(colour or "ffffff")
        for shade, cover in zip(np.broadcast_to(shades, count), np.broadcast_to(alpha, count)):
            self._paints.append([*own * shade, cover, colour is None, shadow])
        return self

    def spot(self, radius, shades, alpha=(1, 1), centre=(0, 0), squash=1, sides=8, **paint):
        """`shades` and `alpha` are pairs: at the middle and at the rim."""
        angle = np.linspace(0, 2 * np.pi, sides + 1)
        rim = np.stack([np.cos(angle), np.sin(angle) * squash], -1) * radius
        repeats = [1, sides + 1]
        points = np.vstack([(0, 0), rim]) + centre
        return self.fan(points, np.repeat(shades, repeats), np.repeat(alpha, repeats), **paint)

    def shadow(self, radius, strength=0.5, squash=1):
        return self.spot(
            radius, (1, 1), (strength, 0.03), (0, 0), squash, colour="141c2c", shadow=True
        )

    def rays(self, angles, width, shades, waist=0.5, alpha=1):
        """Blades or petals from the middle; `shades` run root, waist, tip."""
        for index, angle in enumerate(np.radians(angles)):
            out = np.array([np.cos(angle), np.sin(angle)]) * (1 - 0.14 * (index % 2))
            across = out[::-1] * (width, -width)
            root, middle, tip = shades
            corners = [out * 0, out * waist + across, out, out * waist - across]
            self.fan(corners, [root, middle, tip, middle * 0.95], alpha)
        return self

    def copies(self, tints, rng):
        """Offsets, colours and faces of one randomly turned copy per tint."""
        points, paints = np.array(self._points), np.array(self._paints, np.float32)
        turned = (points @ (1, 1j)) * np.exp(2j * np.pi * rng.random((len(tints), 1)))
        offsets = np.stack([turned.real, turned.imag], -1) + paints[:, 5:] * _SHADOW_OFFSET
        rgba = np.tile(paints[:, :4], (len(tints), 1, 1))
        rgba[..., :3] *= np.where(paints[:, 4:5], tints[:, None], 1)
        faces = np.array(self._faces) + len(points) * np.arange(len(tints))[:, None, None]
        return offsets, rgba.reshape(-1, 4).clip(0, 1), faces


_FIVE = np.arange(5) * 72

DAB = Motif().spot(1, (1.04, 1), (0.75, 0.4), squash=0.6)
BLADES = Motif().shadow(0.8, 0.1).rays([-62, -28, 0, 33, 66], 0.13, (0.88, 1.02, 1.13), 0.4)
ROSETTE = Motif().shadow(1.1, 0.25).rays(np.arange(7) * 51, 0.22, (0.66, 1, 1.2))
CLOVER = Motif().shadow(1.2, 0.14).rays([0, 120, 240], 0.48, (0.8, 1.08, 1.14), 0.68)
FLOWER = (
    Motif()
    .shadow(1.3, 0.25)
    .rays(_FIVE, 0.4, (0.85, 1, 1.05), 0.68)
    .spot(0.3, (1, 0.9), sides=6, colour="ffc428")
)
PEBBLE = (
    Motif()
    .shadow(1.1, 0.5, 0.8)
    .spot(1, (0.95, 0.82), squash=0.72, sides=7)
    .spot(0.62, (1.06, 0.98), squash=0.7, sides=6)
)
FALLEN_LEAF = Motif().shadow(0.9, 0.3).rays([0, 180], 0.42, (0.92, 1, 1.1), 0.12)
MAPLE_LEAF = Motif().shadow(1, 0.3).rays([-115, -55, 55, 115, 0], 0.3, (0.85, 1, 1.1), 0.45)
STARFISH = Motif().shadow(1).rays(_FIVE, 0.24, (1.15, 0.95, 0.9), 0.32)
SHELL = Motif().shadow(0.9).rays([-44, -22, 0, 22, 44], 0.17, (0.75, 1.05, 1), 0.85)
STRAW = Motif().rays([0, 180], 0.08, (1, 1.05, 1.1), 0.3)
SPARKLE = Motif().rays([0, 90, 180, 270], 0.16, (1, 1, 1), 0.2, alpha=0.85)
LILY_PAD = (
    Motif()
    .shadow(1.35, 0.6)
    .fan([(0, 0)] + [(np.cos(a), np.sin(a)) for a in np.linspace(0.3, 6, 12)], [0.8] + [1.1] * 12)
)
