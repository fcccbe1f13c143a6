"""SVG as strings: shapes, transforms, paints, and the call to rsvg-convert.

Every function returns markup or path data, so a drawing is a concatenation. y grows downwards and
angles are clockwise degrees.
"""
import base64
import hashlib
import io
import math
import re
import subprocess

from PIL import Image

_definitions = {}


def _define(tag, attributes, body):
    """Registers a definition under a name made from its content, and returns its reference."""
    name = "d" + hashlib.md5((tag + attributes + body).encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def _stops(stops):
    """A stop is a colour, spread evenly, or (offset, colour) or (offset, colour, opacity)."""
    markup = ""
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        markup += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return markup


def linear(*stops, towards=(0, 1)):
    return _define(
        "linearGradient", f'x1="0" y1="0" x2="{towards[0]}" y2="{towards[1]}"', _stops(stops)
    )


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _define(
        "radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops)
    )


def mix(first, second, share):
    """The colour `share` of the way from one #rrggbb colour to another."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


# Path data


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(
        math.radians(degrees)
    )


def polyline(points):
    return "M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def smooth(points, closed=True):
    """A Catmull-Rom curve through the points."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = f"M{points[0][0]:.1f},{points[0][1]:.1f}"
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        data += (
            f"C{b[0] + (c[0] - a[0]) / 6:.1f},{b[1] + (c[1] - a[1]) / 6:.1f} "
            f"{c[0] - (d[0] - b[0]) / 6:.1f},{c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f},{c[1]:.1f}"
        )
    return data + ("Z" if closed else "")


def rounded(points, radius):
    """A polygon with its corners cut round."""
    data = ""
    for before, corner, after in zip([points[-1], *points], points, [*points[1:], points[0]]):
        ends = []
        for other in (before, after):
            share = min(0.5, radius / max(math.dist(corner, other), 1e-6))
            ends.append(
                f"{corner[0] + (other[0] - corner[0]) * share:.1f}"
                f",{corner[1] + (other[1] - corner[1]) * share:.1f}"
            )
        data += f"{'L' if data else 'M'}{ends[0]}Q{corner[0]:.1f},{corner[1]:.1f} {ends[1]}"
    return data + "Z"


def ellipse(x, y, rx, ry):
    return (
        f"M{x - rx:.2f},{y:.2f}a{rx:.2f},{ry:.2f} 0 1 1 {2 * rx:.2f},0"
        f"a{rx:.2f},{ry:.2f} 0 1 1 {-2 * rx:.2f},0Z"
    )


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def arc(radius, start, end, x=0, y=0, squash=1):
    steps = max(2, int(abs(end - start) / 4))
    points = (polar(radius, start + (end - start) * i / steps) for i in range(steps + 1))
    return polyline([(x + px, y + py * squash) for px, py in points])


def star_points(tips, outer, inner, rng=None, squash=1):
    """An upright star about the origin; with a random source its tips are uneven."""
    points = []
    for i in range(tips * 2):
        radius = inner if i % 2 else outer * (rng.uniform(0.78, 1) if rng else 1)
        x, y = polar(radius, -90 + i * 180 / tips)
        points.append((x, y * squash))
    return points


def puff(x, y, rx, ry, lobes, rng):
    """A cloud-like outline of round lobes."""
    points = []
    for i in range(lobes):
        px, py = polar(rng.uniform(0.85, 1), (i + rng.uniform(-0.2, 0.2)) * 360 / lobes)
        points.append((x + px * rx, y + py * ry))
    data = f"M{points[-1][0]:.1f},{points[-1][1]:.1f}"
    for before, point in zip([points[-1], *points], points):
        radius = math.dist(before, point) * 0.56
        data += f"A{radius:.1f},{radius:.1f} 0 0 1 {point[0]:.1f},{point[1]:.1f}"
    return data + "Z"


# Markup


def fill(data, paint, opacity=1, rule="nonzero"):
    return f'<path d="{data}" fill="{paint}" fill-opacity="{opacity}" fill-rule="{rule}"/>'


def stroke(data, paint, width, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (
        f'<path d="{data}" fill="none" stroke="{paint}" stroke-width="{width:.2f}"'
        f' stroke-opacity="{opacity}"'
        f' stroke-linejoin="round" stroke-linecap="round"{dashes}/>'
    )


def at(x, y, body, scale=1, turn=0, flip=False, squash=1):
    across = -scale if flip else scale
    move = f"translate({x:.2f},{y:.2f}) rotate({turn:.2f}) scale({across:.4f},{scale * squash:.4f})"
    return f'<g transform="{move}">{body}</g>'


def fade(opacity, body):
    return f'<g opacity="{opacity}">{body}</g>'


def clip(data, body):
    outline = _define("clipPath", "", f'<path d="{data}"/>')
    return f'<g clip-path="{outline}">{body}</g>'


def _filtered(primitives, body):
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return f'<g filter="{_define("filter", region, primitives)}">{body}</g>'


def blur(amount, body):
    return _filtered(f'<feGaussianBlur stdDeviation="{amount}"/>', body)


def tint(colour, share, body):
    """The drawing washed towards one colour; a share of 1 leaves a silhouette."""
    red, green, blue = (int(colour[i : i + 2], 16) / 255 * share for i in (1, 3, 5))
    keep = 1 - share
    matrix = f"{keep} 0 0 0 {red} 0 {keep} 0 0 {green} 0 0 {keep} 0 {blue} 0 0 0 1 0"
    return _filtered(f'<feColorMatrix values="{matrix}"/>', body)


def shadowed(body, drop=3, softness=1.5, opacity=0.45):
    return at(0, drop, fade(opacity, blur(softness, tint("#1c0a02", 1, body)))) + body


def haloed(body, width, colour="#ffffff"):
    """The drawing with a border like a sticker's, which lifts it off a busy background."""
    spread = (
        f'<feGaussianBlur stdDeviation="{width / 1.5:.2f}"/><feComponentTransfer>'
        '<feFuncA type="linear" slope="14" intercept="-0.5"/></feComponentTransfer>'
    )
    return tint(colour, 1, _filtered(spread, body)) + body


def image(picture, x, y, width, height):
    """A Pillow picture placed in the drawing."""
    encoded = io.BytesIO()
    picture.save(encoded, "PNG", compress_level=1)
    return (
        f'<image x="{x:.2f}" y="{y:.2f}" width="{width:.2f}" height="{height:.2f}"'
        ' preserveAspectRatio="none"'
        f' href="data:image/png;base64,{base64.b64encode(encoded.getvalue()).decode()}"/>'
    )


def render(body, size, pixels=None):
    """The drawing's area from (0, 0) to `size` as an RGBA picture of `pixels`."""
    pixels = pixels or size
    used = "".join(_definitions[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}"'
        f' viewBox="0 0 {size[0]} {size[1]}" preserveAspectRatio="none"><defs>{used}</defs>{body}'
        "</svg>"
    )
    png = subprocess.run(
        ["rsvg-convert", "--unlimited"], input=document.encode(), stdout=subprocess.PIPE, check=True
    )
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")
