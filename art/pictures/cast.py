"""The game's models as outlined cut-outs, to be placed in drawings."""
import json
from concurrent.futures import ThreadPoolExecutor
from functools import lru_cache, partial

import numpy as np
from PIL import Image
from scipy import ndimage

from art.common import blender
from art.common.paths import WORK
from art.pictures.poses import POSES
from art.pictures.style import INK
from art.pictures.svg import at, ellipse, fill, image, radial

_FOLDER = WORK / "cast"
_OUTLINE = 0.15  # model units
_OVERSAMPLING = 2  # pixels per drawing unit, as in the densest pictures


def bake(names=POSES):
    """Renders the poses in single-threaded Blenders, as many side by side as there are threads.

    A Blender with more threads adds up a mesh's smooth normals in whatever order its threads
    finish, so that they vary in their last bit, and now and then a pixel of the render by a level.
    One thread renders the same pixels every time.
    """
    names = list(names)
    count = min(blender.thread_count(), len(names))
    shares = [names[first::count] for first in range(count)]
    with ThreadPoolExecutor(count) as pool:
        shoot = partial(blender.run, "art.pictures.studio", "shoot", _FOLDER, threads=1)
        list(pool.map(shoot, shares))


@lru_cache(maxsize=None)
def _cut_out(name):
    if not (_FOLDER / f"{name}.png").exists():
        bake([name])
    picture = Image.open(_FOLDER / f"{name}.png").convert("RGBA")
    distance = ndimage.distance_transform_edt(np.array(picture)[..., 3] < 128)
    cover = np.clip(
        _OUTLINE * POSES[name].detail + 1 - ndimage.gaussian_filter(distance, 0.8), 0, 1
    )
    outlined = Image.new("RGBA", picture.size, INK)
    outlined.putalpha(Image.fromarray((cover * 255).astype(np.uint8)))
    outlined.alpha_composite(picture)
    return outlined, json.loads((_FOLDER / f"{name}.json").read_text())


def figure(name, x, y, unit, flip=False, turn=0):
    """A pose with its origin (the feet) at (x, y), at `unit` drawing units per model unit."""
    picture, (left, bottom, right, top) = _cut_out(name)
    shrink = unit * _OVERSAMPLING / POSES[name].detail
    if shrink < 1:
        picture = picture.resize([round(side * shrink) for side in picture.size], Image.LANCZOS)
    return at(x, y, image(picture, left, -top, right - left, top - bottom), unit, turn, flip)


def fitted(name, x, y, height, turn=0):
    """A pose centred on (x, y) and `height` tall."""
    left, bottom, right, top = _cut_out(name)[1]
    unit = height / (top - bottom)
    return at(
        x, y, figure(name, -(left + right) / 2 * unit, (top + bottom) / 2 * unit, unit), turn=turn
    )


def ground_shadow(x, y, radius):
    return fill(
        ellipse(x, y, radius, radius * 0.26), radial((0.55, "#123010", 0.42), (1, "#123010", 0))
    )


def standing(name, x, y, unit, flip=False):
    """A pose with its shadow on the ground."""
    radius = 6.5 if name.startswith("gorilla") else 3.2 if name.startswith("thief") else 4.2
    return ground_shadow(x, y, radius * unit) + figure(name, x, y, unit, flip)
