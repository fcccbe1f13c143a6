"""Makes docs/levels.jpg from the game: `python3 -m art.places.sheet build/quorvex-drive`."""

import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

from art.common.paths import ROOT
from art.places import levels
from art.places.camera import AFTERNOON, DAY, NIGHT

_COLUMNS, _WIDTH, _HEIGHT = 4, 560, 315
# Level, time of day and caption of the views that fill the last row.
_EXTRAS = [(5, AFTERNOON, "afternoon"), (3, NIGHT, "night"), (13, NIGHT, "night")]


def _screenshot(driver, number, time):
    with tempfile.TemporaryDirectory() as folder:
        commands = f"boot\nlevel {number - 1} {time}\nstart\nframes 250\nshot {folder}/shot.png\n"
        arguments = [driver, "--saves", folder, "--no-draw"]
        subprocess.run(arguments, input=commands, text=True, check=True, stdout=subprocess.DEVNULL)
        return Image.open(f"{folder}/shot.png").resize((_WIDTH, _HEIGHT), Image.LANCZOS)


def make_sheet(driver):
    views = [(n, NIGHT if levels.level(n).SETTINGS.night_only else DAY, "") for n in levels.NUMBERS]
    views += _EXTRAS
    sheet = Image.new("RGB", (_COLUMNS * _WIDTH, len(views) // _COLUMNS * _HEIGHT))
    pen, font = ImageDraw.Draw(sheet), ImageFont.truetype("DejaVuSans-Bold.ttf", 20)
    for index, (number, time, remark) in enumerate(views):
        x, y = index % _COLUMNS * _WIDTH, index // _COLUMNS * _HEIGHT
        sheet.paste(_screenshot(driver, number, time), (x, y))
        caption = f"{number} {remark or levels.NAMES[number - 1].replace('_', ' ').title()}"
        corner = (x + _WIDTH - 10, y + _HEIGHT - 10)
        pen.text(corner, caption, "white", font, "rs", stroke_width=3, stroke_fill="black")
    sheet.save(ROOT / "docs" / "levels.jpg", quality=86)


if __name__ == "__main__":
    make_sheet(sys.argv[1])
