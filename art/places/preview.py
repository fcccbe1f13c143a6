"""Shows places as the game would, without baking them: `python3 -m art.places.preview 1 5`."""

import sys

from PIL import Image

from art.common.paths import WORK, writable
from art.places.camera import AFTERNOON, DAY, NIGHT, Camera
from art.places.recipes import scenery_of

# Time of day, pan and tilt of the small views under the start pose.
_POSES = [(NIGHT, 45, 15), (AFTERNOON, 135, 9), (DAY, 225, 12), (DAY, 315, 9)]


def preview(number):
    scenery = scenery_of(number)
    camera, night_only = Camera(scenery), scenery.place.settings.night_only
    sheet = Image.new("RGB", (1920, 1080))
    sheet.paste(camera.orbit(NIGHT if night_only else DAY))
    sheet.paste(camera.portrait(640).resize((360, 360), Image.LANCZOS), (1420, 0))
    for corner, (time, pan, tilt) in zip([(1280, 360), (0, 720), (640, 720), (1280, 720)], _POSES):
        sheet.paste(camera.orbit(NIGHT if night_only else time, pan, tilt, (640, 360)), corner)
    path = writable(WORK / "place-previews" / f"{number:02}.png")
    sheet.save(path)
    print(f"{path}: {scenery.triangles} triangles in {len(scenery.parts) + 1} meshes")


if __name__ == "__main__":
    for argument in sys.argv[1:]:
        preview(int(argument))
