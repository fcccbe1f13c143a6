"""Draws a level's paths: a row for each time of day, a panel for each wave, +x right and +z up."""

import colorsys

from PIL import Image, ImageDraw

TIMES_OF_DAY = ("day", "afternoon", "night")
WAVES = 4
PANEL = 400  # pixels
OVERSAMPLING = 2
VIEW, TERRAIN, PLAYING_FIELD = 520, 400, 200  # half-widths in level-data units


def colour(place, saturation, value):
    rgb = colorsys.hsv_to_rgb(place * 0.618 % 1, saturation, value)
    return tuple(round(255 * part) for part in rgb)


def plot_wave(title, records):
    """The way in is drawn strong, from a large dot at the spawn; the way out is pale."""
    size = PANEL * OVERSAMPLING
    image = Image.new("RGB", (size, size), "white")
    draw = ImageDraw.Draw(image)

    def pixel(point):
        return (size / 2 * (1 + point[0] / VIEW), size / 2 * (1 - point[1] / VIEW))

    def dot(point, radius, fill):
        x, y = pixel(point)
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill)

    def trace(points, fill):
        draw.line([pixel(point) for point in points], fill, width=3)
        for point in points:
            dot(point, 3, fill)

    for half in (VIEW, TERRAIN, PLAYING_FIELD):
        draw.rectangle((pixel((-half, half)), pixel((half, -half))), outline="silver", width=2)
    paths = [[(record["x"], record["z"]), *record["path"]] for record in records]
    turning_points = [path.index(min(path, key=lambda p: abs(complex(*p)))) for path in paths]
    for place, (path, centre) in enumerate(zip(paths, turning_points)):
        trace(path[centre:], colour(place, 0.25, 0.95))
    for place, (path, centre) in enumerate(zip(paths, turning_points)):
        trace(path[:centre + 1], colour(place, 1, 0.7))
        dot(path[0], 8, colour(place, 1, 0.7))
    image = image.resize((PANEL, PANEL), Image.LANCZOS)
    ImageDraw.Draw(image).text((5, 3), title, "black")
    return image


def plot_level(name, records):
    times = sorted({record["pora"] for record in records})
    sheet = Image.new("RGB", (PANEL * WAVES, PANEL * len(times)))
    for row, time in enumerate(times):
        for wave in range(WAVES):
            members = [each for each in records if (each["pora"], each["fala"]) == (time, wave)]
            panel = plot_wave(f"{name} {TIMES_OF_DAY[time]} {wave}", members)
            sheet.paste(panel, (wave * PANEL, row * PANEL))
    return sheet
