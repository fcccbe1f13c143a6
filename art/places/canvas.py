"""The ground as a painting: fields of colour, height and relief over the texture's texels.

Regions are given as signed distances in world units, negative inside; `inside` makes a mask of one.
"""

import numpy as np
from scipy import ndimage, sparse
from scipy.spatial import cKDTree

from art.places import gl
from art.places.colour import blend, gradient, palette, smoothstep
from art.places.ground import HALF_WIDTH


def inside(distance, soft=2.5):
    return smoothstep(soft, -soft, distance)


def dense(path, step):
    """Points about `step` apart along a line of points."""
    path = np.asarray(path, float)
    along = np.r_[0, np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()]
    stops = np.linspace(0, along[-1], int(along[-1] / step) + 2)
    return np.stack([np.interp(stops, along, axis) for axis in path.T], -1)


def _weights(coordinates, step, bell):
    """A matrix that samples a lattice `step` apart: linearly, or through a bell curve."""
    position = (coordinates + HALF_WIDTH) / step + 3
    taps = np.floor(position).astype(int)[:, None] + (np.arange(-2, 4) if bell else np.arange(2))
    gap = np.abs(taps - position[:, None])
    weights = np.exp(-(gap**2) / 1.1) / 1.15 if bell else 1 - gap
    rows = np.arange(len(position)).repeat(taps.shape[1])
    return sparse.csr_matrix((weights.ravel().astype("f4"), (rows, taps.ravel())))


def _sampled(weights, lattice):
    return weights @ np.ascontiguousarray((weights @ lattice.astype("f4")).T)


class Canvas:
    def __init__(self, grid, size, rng):
        self.grid, self.size, self.rng = grid, size, rng
        self._axis = grid.texel_centres(size)
        self.x, self.z = np.meshgrid(self._axis, self._axis)
        self.radius = np.hypot(self.x, self.z)
        self._colour = np.zeros((size, size, 3), np.float32)
        self._strokes = []
        self.height = np.zeros_like(self.x)
        # Small bumps that catch the light but are not in the mesh.
        self.relief = np.zeros_like(self.x)
        # How much of its own colour a texel keeps in the dark.
        self.glow = np.zeros_like(self.x)
        # How much of the sun is kept off by clouds or by leaves high overhead.
        self.overcast = np.zeros_like(self.x)
        # How much of the ground near its edge takes on the sky box's colour behind it, and that
        # colour by day and at night.
        self.rim = np.zeros_like(self.x)
        self.rim_colours = ("000000", "000000")
        # Masks of where nothing stands and of where nothing grows.
        self.liquid = np.zeros_like(self.x)
        self.bare = np.zeros_like(self.x)
        self.ragged = self.noise(55) * 10 + self.noise(15) * 4.2

    def noise(self, wavelength):
        """A fresh smooth random field with a deviation of about 1."""
        weights = _weights(self._axis, wavelength, bell=True)
        return _sampled(weights, self.rng.normal(size=(weights.shape[1],) * 2))

    def disc(self, centre, radius):
        return np.hypot(self.x - np.float32(centre[0]), self.z - np.float32(centre[1])) - radius

    def line(self, paths, half_width):
        """The band along one or more lines of (x, z) points."""
        step = 14
        weights = _weights(self._axis, step, bell=False)
        lattice = (np.arange(weights.shape[1]) - 3) * step - HALF_WIDTH
        nodes = np.stack(np.meshgrid(lattice, lattice, indexing="ij"), -1)
        tree = cKDTree(np.vstack([dense(path, 12) for path in paths]))
        distances = np.minimum(tree.query(nodes, distance_upper_bound=900)[0], 900)
        return _sampled(weights, distances) - half_width

    def fine_line(self, paths, half_width):
        """As `line`, for one too thin for that; exact only close to the line."""
        near = self.line(paths, half_width) < 25
        tree = cKDTree(np.vstack([dense(path, 2) for path in paths]))
        distance = np.full_like(self.x, 25)
        distance[near] = tree.query(np.stack([self.x[near], self.z[near]], -1))[0] - half_width
        return distance

    def along(self, bearing):
        """How far each texel lies in a direction, in degrees from +x towards +z."""
        angle = np.radians(bearing)
        return self.x * float(np.cos(angle)) + self.z * float(np.sin(angle))

    def cells(self, size, where, disorder=0.4, rounding=0.16, region=None):
        """Breaks the mask `where` into stones: the distance to a joint, and each stone's lot.

        Lots are random in 0..1, but -1 for a stone whose middle is outside `region`.
        """
        steps = np.arange(-HALF_WIDTH, HALF_WIDTH + size, size)
        seeds = np.stack(np.meshgrid(steps, steps), -1).astype(float)
        seeds[::2, :, 0] += size / 2
        seeds = seeds.reshape(-1, 2)
        seeds += self.rng.uniform(-disorder, disorder, seeds.shape) * size
        chosen = where > 0
        gaps, nearest = cKDTree(seeds).query(np.stack([self.x[chosen], self.z[chosen]], -1), 3)
        joint, lot = np.zeros_like(self.x), np.zeros_like(self.x)
        # The third neighbour rounds the corners.
        first, second = (gaps[:, 1:] - gaps[:, :1]).T / 2
        joint[chosen] = first - np.maximum(0, size * rounding - (second - first)) ** 2 / (
            size * 0.5
        )
        lots = self.rng.random(len(seeds))
        if region is not None:
            lots[self.sample(region, *seeds.T) > 0] = -1
        lot[chosen] = lots[nearest[:, 0]]
        return joint, lot

    def mottle(self, colours, wavelength=150):
        """Soft-edged patches of the colours, the middle ones most often."""
        value = self.noise(wavelength) * 0.15 + self.noise(wavelength / 3.3) * 0.07 + 0.5
        value += self.ragged * 0.002
        return gradient(colours, value - np.sin(value * 10 * np.pi) * 0.024)

    def sample(self, field, x, z):
        column, row = (
            np.minimum(self.grid.to_texture(v) * self.size, self.size - 1).astype(int)
            for v in (x, z)
        )
        return field[row, column]

    @property
    def colour(self):
        if self._strokes:
            frame = gl.Frame(self.size, self.size)
            for strokes in self._strokes:
                frame.paint(*strokes)
            self._strokes, layer = [], frame.pixels()
            self._colour = self._colour * (1 - layer[..., 3:]) + layer[..., :3]
        return self._colour

    def fill(self, colour, cover=1):
        blend(self.colour, colour, cover)

    def shade(self, amount):
        """Darkens towards a cool tint; a negative amount lightens."""
        self.colour[:] *= 1 - amount[..., None] * np.float32([1, 0.92, 0.75])

    def stamp(self, motif, count, size, colours=None, where=None):
        """Strews a motif, thickest where the texels are smallest, on `count` tries.

        Without `colours` each copy takes the colour that it lands on. `where` is the chance, per
        texel, that a try succeeds; by default it is wherever things grow.
        """
        where = self.fertile if where is None else where
        uv = self.rng.random((count, 2))
        x, z = self.grid.to_world(uv).T
        kept = self.rng.random(count) < self.sample(where, x, z)
        x, z = x[kept], z[kept]
        if colours:
            tints = self.rng.choice(palette(colours), len(x))
        else:
            tints = self.sample(self._colour, x, z)
        tints = tints * self.rng.normal(1, 0.03, (len(x), 1))
        sizes = size * self.rng.uniform(0.65, 1.25, len(x)) * (1 + (np.hypot(x, z) / 1500) ** 2)
        offsets, rgba, faces = motif.copies(tints, self.rng)
        points = offsets * sizes[:, None, None] + np.stack([x, z], -1)[:, None]
        if len(x):
            self._strokes.append((self.grid.to_texture(points).reshape(-1, 2), rgba, faces))

    @property
    def fertile(self):
        return (1 - self.bare) * (1 - self.liquid)

    def patches(self, wavelength, share):
        """A mask of fertile patches that cover roughly `share` of the ground."""
        field = self.noise(wavelength)
        edge = float(np.quantile(field[::16, ::16], 1 - share))
        return smoothstep(edge - 0.3, edge + 0.3, field) * self.fertile

    def slopes(self):
        """The rise along x and along z of the hills and the relief together."""
        surface = self.height + ndimage.gaussian_filter(self.relief, 0.7)
        spacing = np.gradient(self._axis)
        return (
            np.gradient(surface, axis=1) / spacing,
            np.gradient(surface, axis=0) / spacing[:, None],
        )

    @property
    def shore(self):
        """A mask of the strip where land and liquid meet."""
        nearby = ndimage.uniform_filter(self.liquid, 25)
        return (nearby > 0.08) & (nearby < 0.7)

    @property
    def open_water(self):
        return ndimage.uniform_filter(self.liquid, 45) > 0.97
