"""The table of menu pictures. Both assets.xml and the picture files are written from it."""
from typing import NamedTuple
from xml.etree import ElementTree

from art.common.paths import DEVICE, writable
from art.pictures import files
from art.pictures.svg import render


class Entry(NamedTuple):
    """`size` is in stage units and `density` in pixels a unit.

    The game shows some pictures at their pixel size, and their density must stay 1. Menu textures
    have no mipmaps, so a density above 2 would shimmer.
    """

    size: tuple
    density: float = 2
    type: str = "png"
    screen_share: float = 0


# How far a level button's picture reaches below its medallion's centre.
LEVEL_BUTTON_BELOW = 76
# Where each level's button stands on the map, and its medallion's centre within the button.
LEVEL_BUTTONS = {
    1: ((167, 380), (77, 84)),
    2: ((484, 364), (75, 97)),
    3: ((554, 570), (73, 87)),
    4: ((750, 536), (75, 78)),
    5: ((849, 700), (80, 112)),
    6: ((870, 138), (76, 90)),
    7: ((960, 311), (75, 116)),
    8: ((1166, 302), (74, 87)),
    9: ((1298, 553), (74, 83)),
    10: ((1574, 328), (75, 80)),
    11: ((1699, 458), (124, 75)),
    12: ((1928, 186), (75, 87)),
    13: ((2042, 436), (77, 74)),
    14: ((2180, 655), (73, 95)),
    15: ((2352, 330), (80, 82)),
    16: ((2420, 573), (75, 75)),
    17: ((2694, 464), (75, 75)),
}
STRIKES = ("standard", "forward", "combo", "center", "twirl")
_COMIC_PANELS = {
    "1/1": (250, 250),
    "1/2": (206, 268),
    "1/3": (300, 294),
    "1/4": (304, 268),
    "1/5": (194, 248),
    "1/6": (260, 222),
    "2/1": (340, 142),
    "2/2": (414, 258),
    "2/3": (336, 374),
    "2/4": (418, 258),
}


def _each(folder, names, entry):
    return {f"{folder}/{name}": entry for name in names}


ENTRIES = {
    "start page/mainTlo": Entry((1920, 1080), 1, "jpg"),
    "start page/logo": Entry((440, 240), 1.35),
    "news/latestNews": Entry((1024, 768), 1.40625, "jpg"),
    "credits page/credits": Entry((256, 192), 2, "atf", 0.3),
    "coin page/coin-page": Entry((290, 84)),
    "allBananasSaved": Entry((75, 75)),
    "warning": Entry((56, 56), screen_share=0.075),
    "adds/countInfo": Entry((50, 50)),
    "adds/star": Entry((44, 44)),
    "adds/light": Entry((128, 128)),
    # Buttons
    **_each("przyciski", ("sound", "soundOff", "info", "pause"), Entry((64, 64))),
    **_each("przyciski", ("yes", "back", "repeat"), Entry((76, 76))),
    **_each("przyciski", ("exit", "next"), Entry((76, 76), screen_share=0.1)),
    **_each("przyciski/social", ("facebook", "torvane"), Entry((64, 64))),
    "przyciski/social/tlo": Entry((69, 143)),
    "przyciski/startPage/play": Entry((144, 144)),
    "przyciski/play": Entry((96, 96)),
    "przyciski/start": Entry((230, 92)),
    "przyciski/add_banana": Entry((112, 72)),
    "przyciski/unlock-now": Entry((250, 72), 1),
    "przyciski/playComics": Entry((116, 104), 1.5),
    "przyciski/bonus/bonus": Entry((108, 108), screen_share=0.15),
    "przyciski/bonus/puchar": Entry((108, 108)),
    "przyciski/swiatupgrades/1/store": Entry((180, 180)),
    **_each("przyciski/levelMenuButtons", ("day", "afternoon", "night"), Entry((240, 250))),
    # The map
    **_each("swiaty", ("swiat1Map_1", "swiat1Map_2"), Entry((1536, 1024), 1.25, "jpg")),
    **{
        f"swiaty/swiat1 levele/{level}": Entry((2 * x, y + LEVEL_BUTTON_BELOW), 1.5)
        for level, (_, (x, y)) in LEVEL_BUTTONS.items()
    },
    # Comics
    **{f"comic/storys/{panel}": Entry(size) for panel, size in _COMIC_PANELS.items()},
    "comic/storys/1/1": Entry((250, 250), 2, "atf"),
    **_each("comic/atacks", ("standard", "forward", "combo", "twirl"), Entry((512, 512), 1)),
    "comic/atacks/central": Entry((512, 512), 1, "atf"),
    # Achievements
    **_each("achievements page", ("achievement", "achievementCompleted"), Entry((400, 104))),
    "achievements page/progress-background": Entry((162, 20)),
    "achievements page/progress": Entry((8, 20)),
    **_each("achievements page", ("progressStart", "progressEnd"), Entry((8, 20))),
    "achievements page/gameCenter": Entry((76, 76)),
    "achievements page/reward-btn": Entry((130, 30), 1),
    "achievements page/text-tlo": Entry((1280, 96), 1.5, "jpg", 0.13),
    "achievements page/text": Entry((560, 92), 1.5, screen_share=0.125),
    "achievements page/achievementNotification": Entry((380, 56)),
    # The store
    "upgrades/storeBackground": Entry((1280, 720), 1.25, "jpg"),
    **_each("upgrades", ("strikes", "hammers"), Entry((250, 72))),
    **_each("upgrades", ("storeStrikes", "storeHammers"), Entry((250, 72))),
    "upgrades/tlo": Entry((240, 526), 1),
    "upgrades/level": Entry((240, 66), 1),
    "upgrades/info": Entry((58, 58), 1),
    "upgrades/buyBtn": Entry((240, 76), 1),
    **_each("upgrades/hammers", range(1, 8), Entry((340, 480), 1.5)),
    "upgrades/hammers/disabled": Entry((340, 480), 1),
    "upgrades/hammers/equipped": Entry((84, 84)),
    "upgrades/hammers/equip": Entry((220, 76)),
    # Strikes. The standard one is 24 larger than the rest, which lets the combo clear them.
    **{f"strike_btns/{strike}/{strike}": Entry((100, 100), 1) for strike in STRIKES},
    "strike_btns/standard/standard": Entry((124, 124), 1),
    **{f"strike_btns/{strike}/tlo": Entry((240, 206), 1.5) for strike in STRIKES},
    "strike_btns/disabled": Entry((100, 100), 1),
    # In a level
    **_each("tutorial", ("rotate1", "rotate2"), Entry((280, 256), 1.5, screen_share=0.24)),
    **_each("tutorial", ("strike1", "strike2"), Entry((105, 104), screen_share=0.15)),
    **_each("end menu", ("tlo", "tlo-fail"), Entry((494, 306), 1)),
    "end menu/tlo2": Entry((156, 48)),
    "end menu/star": Entry((104, 104), 1),
    **_each("end menu", ("allBananas", "high-score"), Entry((140, 140), 1)),
    "end menu/focus": Entry((260, 260), 1),
    "spels/ice": Entry((1024, 576), 1),
    **_each("spels/explosion", ("dir", "freeze", "slow", "twirl"), Entry((256, 256), 1.5)),
}


def size_of(name):
    return ENTRIES[name].size


def pixels_of(name):
    entry = ENTRIES[name]
    return tuple(round(side * entry.density) for side in entry.size)


def save_picture(name, picture):
    assert picture.size == pixels_of(name), f"{name} is {picture.size}, not {pixels_of(name)}"
    files.write(DEVICE / "MainMenu" / f"{name}.{ENTRIES[name].type}", picture)


def save(name, drawing):
    """Writes a drawing made in the entry's stage units."""
    save_picture(name, render(drawing, size_of(name), pixels_of(name)))


def bake():
    root = ElementTree.Element("root")
    for name, entry in sorted(ENTRIES.items()):
        asset = ElementTree.SubElement(root, "asset", name=f"/MainMenu/{name}")
        fields = {"width": entry.size[0], "height": entry.size[1], "type": entry.type}
        if entry.screen_share:
            fields["screenHeightPercent"] = entry.screen_share
        for tag, value in fields.items():
            ElementTree.SubElement(asset, tag).text = str(value)
    ElementTree.indent(root)
    doctype = (
        '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN"'
        ' "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">'
    )
    text = f"{doctype}\n{ElementTree.tostring(root, 'unicode')}\n"
    writable(DEVICE / "assets.xml").write_text(text, "utf-8")
