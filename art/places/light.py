"""Bakes sun, shadows and occlusion into the ground's textures and the props' vertices."""

import numpy as np
from PIL import Image
from scipy import ndimage

from art.places import gl
from art.places.colour import blend, smoothstep, to_image
from art.places.shapes import unit

# From the right of a level's first view.
SUN = unit([-0.5, 0.86, 0.5])

_SHADE = np.float32([0.54, 0.63, 0.82])
_SUNSHINE = np.float32([0.52, 0.42, 0.19])
_MOON_SHADE = np.float32([0.24, 0.35, 0.76])
_MOONSHINE = np.float32([0.18, 0.24, 0.36])
# The pool of light in which the heroine stands at night.
_SPOTLIGHT = np.float32([0.98, 0.84, 0.46])

# Light that lamps add whatever the ground's colour, so that their pools are warm on grass too.
_GLARE = np.float32([0.13, 0.04, 0.05])

# The camera's tilt when a level starts.
_START_TILT = np.radians(15)

_REACH = 3400
_ROOF = 850
_SHADOW_SAMPLES = 1024


def night_fog(settings):
    """The near and far depths of the black fog of the night and of a cave, in world units."""
    return 600, 8 * settings.fog_distance


def _cone(axis, spread, count):
    """Directions spread evenly round an axis; `spread` is the sine of the cone's half angle."""
    index = np.arange(count) + 0.5
    radius, angle = spread * np.sqrt(index / count), index * 2.39996
    local = np.stack([radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius**2)], -1)
    return local @ gl.view_axes(axis)


_SKY = _cone((0.01, 1, 0), 0.97, 22)


def _resized(field, size):
    return np.asarray(Image.fromarray(field.astype("f4")).resize((size, size), Image.BILINEAR))


def _ground_points(grid, size):
    x, z = np.meshgrid(*[grid.texel_centres(size)] * 2)
    return np.stack([x, grid.height_at(x, z), z], -1).reshape(-1, 3).astype("f4")


def _ground_share(lit, directions, place, size, blur):
    """The share of the directions from which light reaches each texel."""
    points = _ground_points(place.grid, size)
    share = sum(lit(direction, points).astype("f4") for direction in directions) / len(directions)
    return _resized(ndimage.gaussian_filter(share.reshape(size, size), blur), place.ground.size)


def _exposed(picture):
    """Rolls the highlights off instead of clipping them."""
    excess = np.maximum(picture - 0.86, 0)
    return to_image(picture - excess + 0.14 * np.tanh(excess / 0.14))


def _probes(props):
    """A point off each vertex, drawn in over its faces so that a buried corner is not black."""
    centres = props.points[props.faces].mean(1, keepdims=True)
    sums, counts = np.zeros_like(props.points), np.zeros(len(props.points))
    np.add.at(sums, props.faces, centres)
    np.add.at(counts, props.faces, 1)
    middles = sums / np.maximum(counts, 1)[:, None]
    return (props.points * 0.6 + middles * 0.4 + props.normals * 7).astype("f4")


class Lighting:
    """`props` holds a value of light, 0..1, per vertex; the textures are made on demand."""

    def __init__(self, place, props):
        self._place, self._lamps = place, props.lamps
        still = props.faces[props.spinner[props.faces[:, 0]] < 0]
        # A cave's roof would shut out all the light.
        still = still[props.points[still, 1].max(1) < _ROOF]
        probes = _probes(props)
        with gl.shadow_caster(props.points, still, _REACH, 2560) as lit:
            self._sun = _ground_share(lit, _cone(SUN, 0.05, 5), place, _SHADOW_SAMPLES, 1.0)
        self._sun = self._sun * (1 - place.ground.overcast)
        with gl.shadow_caster(props.points, still, _REACH, 1536) as lit:
            self._sky = _ground_share(lit, _SKY, place, _SHADOW_SAMPLES // 2, 0.9)
            sun = np.mean([lit(direction, probes) for direction in _cone(SUN, 0.3, 7)], 0)
            weights = np.maximum(props.normals @ _SKY.T + 0.35, 0.02)
            sky = (weights * np.array([lit(d, probes) for d in _SKY]).T).sum(1) / weights.sum(1)

        facing = np.clip((props.normals @ SUN + 0.2) / 1.1, 0, 1)
        ambient = (0.25 + 0.75 * sky) * (0.48 + 0.1 * props.normals[:, 1])
        # A fill light from the centre keeps props readable against the sun.
        fill = np.maximum(0, (unit(props.points * (-1, 0, -1)) * props.normals).sum(1))
        ambient += 0.14 * fill * (1 - 0.6 * facing)
        self.props = ambient + 0.5 * facing * (0.2 + 0.8 * sun)
        # A spinning prop shows every side to the sun in turn.
        self.props[props.spinner >= 0] = 0.55 + 0.25 * np.abs(props.axial[props.spinner >= 0])
        if place.settings.night_only:
            radius = np.hypot(props.points[:, 0], props.points[:, 2])
            if place.settings.cave:
                dark = self._cave_dark(radius)
                self.props *= 1 - 0.84 * dark
                self.props += self._lamplight_on(props) * 0.55 * (1 - 0.45 * dark)
            else:
                self.props *= self._gloom(radius)
                self.props += self._lamplight_on(props) * 0.55
        self.props[props.glows] = 0.42 + 0.55 * facing[props.glows]

        slope_x, slope_z = place.ground.slopes()
        sun_x, sun_y, sun_z = SUN.tolist()
        tilt = (sun_y - slope_x * sun_x - slope_z * sun_z) / np.sqrt(
            1 + slope_x**2 + slope_z**2
        )
        self._facing = np.clip(tilt / sun_y, 0, 1.3)

    @staticmethod
    def _gloom(radius):
        return 1 - 0.78 * smoothstep(700, 2300, radius)

    def _cave_dark(self, radius):
        """How far into a cave's darkness the ground and rocks at a radius are, 0..1.

        The thieves take the black fog, which thickens with depth from the camera; the rest of the
        cave does not, so its darkness is painted to go as the fog goes across the centre from the
        camera's orbit. The lit middle, where the heroine fights, is spared.
        """
        settings = self._place.settings
        near, far = night_fog(settings)
        depth = radius * np.cos(_START_TILT) + 2 * settings.camera_distance
        fogged = np.clip((depth - near) / (far - near), 0, 1)
        return smoothstep(0.3, 1, fogged)

    def _lamplight_on(self, props):
        total = np.zeros(len(props.points))
        for position, reach, _ in self._lamps:
            offset = position - props.points
            fall = np.exp(-(offset**2).sum(1) / (reach * 1.3) ** 2)
            total += fall * np.clip((unit(offset) * props.normals).sum(1) + 0.4, 0, 1)
        return 1 - np.exp(-total)

    def _lamplight_on_ground(self):
        x, z = np.meshgrid(*[self._place.grid.texel_centres(448)] * 2)
        total = np.zeros((3, *x.shape), np.float32)
        for (lamp_x, _, lamp_z), reach, colour in self._lamps:
            fall = np.exp(-np.hypot(x - lamp_x, z - lamp_z) ** 1.5 / (reach * 0.62) ** 1.5)
            total += colour[:, None, None] * fall
        total *= 1.35 / (0.75 + 0.6 * total.max(0))
        return np.stack([_resized(band, self._place.ground.size) for band in total], -1)

    def _lit_by(self, shade, shine):
        occlusion = (0.42 + 0.58 * self._sky) * (0.8 + 0.2 * self._facing)
        return shade * occlusion[..., None] + shine * (self._sun * self._facing)[..., None]

    def _finished(self, picture, rim_colour):
        ground = self._place.ground
        # The heroine never leaves the centre, so her shadow can be painted there.
        underfoot = smoothstep(58, 18, ground.disc((7, -7), 0))
        picture *= 1 - underfoot[..., None] * np.float32([0.42, 0.38, 0.28])
        # The nearest ground is magnified and bears sharpening; the farthest would only shimmer.
        detail = picture - ndimage.gaussian_filter(picture, (1.3, 1.3, 0))
        picture += detail * (0.7 - 1.3 * smoothstep(600, 1300, ground.radius))[..., None]
        # Last, so that the edge is the very colour of the sky box behind it.
        blend(picture, rim_colour, ground.rim)
        return _exposed(picture)

    def day_texture(self):
        ground = self._place.ground
        light = self._lit_by(_SHADE, _SUNSHINE)
        # The light falls off a little away from the centre, which holds the eye there.
        light *= 1 - smoothstep(350, 1300, ground.radius)[..., None] * np.float32([0.1, 0.06, 0.01])
        light += (1.05 - light) * smoothstep(0.3, 1, ground.glow)[..., None]
        return self._finished(ground.colour * light, ground.rim_colours[0])

    def night_texture(self):
        ground = self._place.ground
        light = self._lit_by(_MOON_SHADE, _MOONSHINE)
        cave = self._place.settings.cave
        # Fog darkens the distance anyway; the cave has none and needs its darkness painted.
        dark = self._cave_dark(ground.radius)[..., None] if cave else 0
        if cave:
            light *= 0.85 * (1 - 0.84 * dark)
        else:
            light *= 1.08 + 0.55 * smoothstep(450, 1200, ground.radius)[..., None]
        # Crystals still light the rock round them far out in a cave, if less brightly.
        pools = self._lamplight_on_ground() * (0.62 * (1 - 0.5 * dark) if cave else 1)
        pools += _SPOTLIGHT * np.exp(-((ground.radius / 450) ** 2))[..., None]
        pools *= ((0.5 + 0.5 * self._sky) * (0.6 + 0.4 * self._facing))[..., None]
        # Lamplight drowns the moon's, and so keeps its own colour.
        light = light * (1 - 0.6 * np.minimum(pools.max(-1, keepdims=True), 1)) + pools
        # Snow and sand would be as bright as by day.
        light *= min(1, (0.58 / ground.colour[ground.radius < 800].mean()) ** 0.3)
        glow = ground.glow[..., None]
        if cave:
            # The veins in the rock fade away into the dark; the pools shine on.
            glow = np.maximum(glow * (1 - 0.6 * dark), ground.liquid[..., None] * 0.85)
        light += np.maximum(0, 1.1 - light) * glow
        grey = ground.colour.mean(-1, keepdims=True)
        faded = ground.colour + (grey - ground.colour) * 0.22 * (1 - ground.glow[..., None])
        return self._finished(
            faded * light + pools**2 * _GLARE + _MOON_SHADE * 0.09 * light[..., 2:],
            ground.rim_colours[1],
        )
