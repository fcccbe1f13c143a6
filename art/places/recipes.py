"""The places: scenery, ground textures and height maps, sky boxes and the levels table."""

from functools import partial
from xml.etree import ElementTree

from PIL import Image

from art.common.atf import write_atf
from art.common.paths import ASSETS, DEVICE, PACKAGED, WORK, writable
from art.places import levels, sky
from art.places.camera import Camera, sky_file
from art.places.gltf import write_scenery
from art.places.place import TEXTURE_SIZE, Place
from art.places.scenery import Scenery

# Fog hides all but the nearest ground at night, so that texture can be smaller.
_NIGHT_SIZE = 1280
# The table names a day texture even for a level that is played only at night.
_UNUSED_SIZE = 256
_PORTRAIT_SIZE = 640


def scenery_of(number):
    level = levels.level(number)
    place = Place(number, level.SETTINGS)
    level.build(place)
    return Scenery(place)


def _portrait_file(number):
    return WORK / "place-views" / f"{number:02}.png"


def portrait(number):
    """A picture of a level's chief landmark, for its button on the map."""
    if not _portrait_file(number).exists():
        Camera(scenery_of(number)).portrait(_PORTRAIT_SIZE).save(writable(_portrait_file(number)))
    return Image.open(_portrait_file(number))


def _write_ground(path, picture, size):
    write_atf(path, picture.resize((size, size), Image.LANCZOS), mipmaps=False)


def bake_level(number):
    scenery = scenery_of(number)
    settings, camera = scenery.place.settings, Camera(scenery)
    folder = DEVICE / "levels" / f"1_{number}"
    write_scenery(ASSETS / "awdLVL" / f"1_{number}.awd", scenery)
    scenery.place.grid.height_map().save(writable(folder / "height.jpg"), quality=100)
    sizes = (_UNUSED_SIZE, TEXTURE_SIZE) if settings.night_only else (TEXTURE_SIZE, _NIGHT_SIZE)
    if not settings.cave:
        _write_ground(folder / "tex.atf", camera.day_texture, sizes[0])
    _write_ground(folder / "night.atf", camera.night_texture, sizes[1])
    camera.portrait(_PORTRAIT_SIZE).save(writable(_portrait_file(number)))


def bake_sky(number):
    for time in sky.TIMES:
        for wall, picture in sky.pictures(number, time).items():
            write_atf(sky_file(number, time, wall), picture, mipmaps=False)


def _table_row(chapter, number):
    settings, folder = levels.level(number).SETTINGS, f"levels/1_{number}"
    row = ElementTree.SubElement(chapter, "level", name=f"level {number}")
    texts = {
        "material": f"{folder}/{'night' if settings.cave else 'tex'}.atf",
        "night_material": f"{folder}/night.atf",
        "height_map": f"{folder}/height.jpg",
        "sky_box": f"levels/skyboxys/{settings.sky}",
        "camDistance": settings.camera_distance,
        "fogDistance": settings.fog_distance,
        "camHeightFixNumber": settings.camera_height_fix,
        "heightFixNumber": settings.height_fix,
        "daySound": f"/music/{settings.day_sound}.mp3",
        "nightSound": f"/music/{settings.night_sound}.mp3",
    }
    for tag, value in texts.items():
        if value:
            ElementTree.SubElement(row, tag).text = str(value)
    switches = {"snow": settings.snow, "flyies": settings.butterflies, "cave": settings.cave}
    for tag, on in switches.items():
        if on or tag == "snow":
            ElementTree.SubElement(row, tag, bool=str(on).lower())


def bake_table():
    root = ElementTree.Element("root")
    chapter = ElementTree.SubElement(root, "rozdzial", name="rozdzial 1")
    for number in levels.NUMBERS:
        _table_row(chapter, number)
    ElementTree.indent(root)
    doctype = (
        '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN"'
        ' "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">'
    )
    text = ElementTree.tostring(root, "unicode")
    writable(PACKAGED / "levels.xml").write_text(f"{doctype}\n{text}\n")


RECIPES = {
    "table": bake_table,
    **{f"skies/{number}": partial(bake_sky, number) for number in sky.SETS},
    **{f"level/{number}": partial(bake_level, number) for number in levels.NUMBERS},
}
