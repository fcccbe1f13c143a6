"""Pictures of a place as the game draws it: unlit, with its fog and its sky box."""

from functools import cached_property

import numpy as np

from art.common.atf import read_atf
from art.common.paths import DEVICE
from art.places import gl, sky
from art.places.colour import rgb, to_image
from art.places.ground import Model
from art.places.light import night_fog

DAY, AFTERNOON, NIGHT = range(3)


def sky_file(number, time, wall):
    return DEVICE / "levels" / "skyboxys" / str(number) / time / f"{wall}.atf"


class Camera:
    """Needs the sky boxes to be baked."""

    def __init__(self, scenery):
        self._scenery, self._settings = scenery, scenery.place.settings
        self._floor = float(scenery.place.grid.height_at(*np.zeros(2)))

    @cached_property
    def day_texture(self):
        return self._scenery.lighting.day_texture()

    @cached_property
    def night_texture(self):
        return self._scenery.lighting.night_texture()

    def orbit(self, time, pan=45, tilt=15, size=(1280, 720)):
        """What the player sees; the defaults are the pose in which a level starts."""
        pan, tilt = np.radians([pan, tilt])
        eye = np.array([np.sin(pan) * np.cos(tilt), 2 * np.sin(tilt), np.cos(pan) * np.cos(tilt)])
        target = np.array([0, self._floor, 0])
        eye = target + eye * 2 * self._settings.camera_distance
        return self._picture(gl.perspective(eye, target, 60, size[0] / size[1]), size, time)

    def portrait(self, size):
        """The place's chief landmark, filling the middle of a square."""
        place = self._scenery.place
        spot, span, height = place.subject
        target = np.insert(spot, 1, place.grid.height_at(*spot) + height * 0.46)
        inward = -spot / np.hypot(*spot)
        eye = target + np.insert(inward, 1, 0.2) * span * 1.55
        time = NIGHT if self._settings.night_only else DAY
        return self._picture(gl.perspective(eye, target, 44, 1), (size, size), time, foggy=False)

    def _picture(self, transform, size, time, foggy=True):
        scenery, settings = self._scenery, self._settings
        fogs = [
            ("c6ebff", 0, 59200),
            ("fea93b", 0, 31200),
            ("000000", *night_fog(settings)),
        ]
        colour, near, far = fogs[time]
        fog = (rgb(colour), near, far) if foggy else None
        ground_fog = (rgb(colour), near, far * 1.1) if foggy and not settings.cave else None
        ground = self.night_texture if time == NIGHT else self.day_texture

        frame = gl.Frame(*size)
        frame.draw(transform, scenery.ground, ground, ground_fog)
        for part in scenery.parts:
            frame.draw(transform, part.model, scenery.atlas, fog if part.fogged else None)
        for wall, forward in {} if settings.cave else sky.WALLS.items():
            name = "rest" if time == NIGHT and wall != "front" else wall
            picture = read_atf(sky_file(settings.sky, sky.TIMES[time], name))
            frame.draw(transform, self._wall(forward), picture, None if time == NIGHT else fog)
        return to_image(frame.pixels()[..., :3])

    def _wall(self, forward):
        uv = np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
        corners = np.column_stack([(uv * 2 - 1) * (1, -1), np.ones(4)]) @ gl.view_axes(forward)
        points = corners * sky.WALL_DISTANCE + (0, self._floor + sky.WALL_MIDDLE, 0)
        return Model(points, uv, np.array([(0, 1, 2), (0, 2, 3)]))
