"""Kinds of ground. Each paints a canvas: all of it, or a region given as a signed distance."""

from functools import reduce

import numpy as np
from scipy import ndimage

from art.places import motifs
from art.places.canvas import inside
from art.places.colour import gradient, smoothstep


def turf(canvas, colours):
    canvas.fill(canvas.mottle(colours, 170))
    canvas.relief += canvas.noise(70) * 2.2
    canvas.stamp(motifs.DAB, 16000, 17)


def blades(canvas, count=34000, size=17):
    """Grass in the colour of the ground it stands on; it hangs over the edges of bare ground."""
    rooted = canvas.fertile > 0.9
    canvas.stamp(motifs.BLADES, count, size, where=rooted * smoothstep(-0.6, 1, canvas.noise(55)))
    verge = ndimage.minimum_filter(rooted, 9) < rooted
    canvas.stamp(motifs.BLADES, count * 3, size * 1.15, where=verge)


def dapple(canvas, strength=0.6, start=420):
    """The shade of a high canopy, thickening away from the centre."""
    leaves = canvas.noise(210) * 0.8 + canvas.noise(60) * 0.45 + canvas.noise(24) * 0.3
    thickness = smoothstep(start - 150, start + 600, canvas.radius) * 2.4 - 2.6
    canvas.overcast = smoothstep(-0.25, 0.25, leaves + thickness) * strength


def flowers(canvas, colours, share=0.12, size=7):
    """Drifts of each colour."""
    for colour in colours.split():
        canvas.stamp(
            motifs.FLOWER,
            5000,
            size,
            colour,
            canvas.patches(70, share / 3) + 0.012 * canvas.fertile,
        )


def weeds(canvas, colours):
    canvas.stamp(motifs.CLOVER, 16000, 7.5, colours, canvas.patches(90, 0.07))
    canvas.stamp(motifs.ROSETTE, 400, 16, colours)


def _swell(canvas):
    """The relief without its details, which is what is left under a new surface."""
    return ndimage.uniform_filter(ndimage.uniform_filter(canvas.relief, 41), 41)


def _sink(canvas, distance, depth):
    """Sets a region below its surroundings, with a shaded lip. Returns its mask."""
    cover = inside(distance)
    canvas.relief -= inside(distance, 7) * depth + cover * (canvas.relief - _swell(canvas))
    canvas.shade(smoothstep(-20, 0, distance) * cover * 0.13)
    canvas.bare = np.maximum(canvas.bare, cover)
    return cover


def earth(canvas, distance, colours, pebbles="cdb894 e8d8b4 b49c7c"):
    """Trodden ground: lightest in the middle, with stones towards its edges."""
    distance = distance + canvas.ragged
    canvas.fill(colours.split()[0], inside(distance - 20, 45) * 0.35)
    worn = smoothstep(10, -70, distance) * 0.55 + 0.12
    worn += canvas.noise(55) * 0.1 + canvas.noise(16) * 0.045
    canvas.fill(gradient(colours, worn - np.sin(worn * 8 * np.pi) * 0.03), inside(distance))
    cover = _sink(canvas, distance, 3)
    canvas.relief += canvas.noise(22) * cover * 0.9
    canvas.stamp(motifs.DAB, 9000, 8, colours, inside(distance + 10) * 0.6)
    canvas.stamp(motifs.PEBBLE, 6000, 6, pebbles, cover * (smoothstep(-45, 0, distance) + 0.12))


def paving(canvas, distance, colours, mortar, size=62, worn=0.0, disorder=0.33):
    """Whole flagstones; `worn` is the share that is missing."""
    joint, lot = canvas.cells(size, distance < size, disorder, 0.12, distance)
    laid = (joint - 2) * (lot >= worn)
    bed = smoothstep(0, 0.45, ndimage.uniform_filter((laid > 0).astype("f4"), 11))
    _lay_stones(canvas, laid, gradient(colours, lot * 7.3 % 1), mortar, bed)


def plaza(canvas, radius, colours, mortar, course=52, start=0):
    """Flagstones laid in rings about the centre."""
    ring, across = np.divmod(canvas.radius + canvas.ragged * 0.12, course)
    count = np.maximum(1, np.round((ring + 0.5) * 4.4)) * (ring > 0)
    stone, along = np.divmod((np.arctan2(canvas.z, canvas.x) / (2 * np.pi) + 0.5) * count, 1)
    sideways = np.minimum(along, 1 - along) * 2 * np.pi * canvas.radius / np.maximum(count, 1)
    radial = np.where(ring > 0, np.minimum(across, course - across), course - across)
    joint = np.where(ring > 0, np.minimum(sideways, radial), radial) - 2.2
    laid = (ring < round(radius / course)) & (ring >= start)
    lot = np.sin(ring * 12.9 + stone * 78.2) * 437.5 % 1
    _lay_stones(canvas, np.where(laid, joint, -3), gradient(colours, lot), mortar, laid)


def _lay_stones(canvas, laid, colour, mortar, bed):
    """`laid` is how far inside its stone a texel is."""
    cover = smoothstep(0, 2, laid)
    canvas.fill(mortar, bed * np.float32(0.85))
    canvas.fill(colour * (1 + canvas.noise(14) * 0.022 + canvas.noise(45) * 0.03)[..., None], cover)
    canvas.relief += smoothstep(0, 7, laid) * 3 - bed * (canvas.relief - _swell(canvas))
    canvas.bare = np.maximum(canvas.bare, np.maximum(cover, bed * np.float32(0.5)))


def inlay(canvas, distance, colour, strength=0.85):
    """A figure set into the ground."""
    canvas.fill(colour, inside(distance, 1.5) * strength)
    canvas.relief -= inside(np.abs(distance) - 1.5, 2) * 1.5


def star(canvas, points, inner, outer):
    """The signed distance, roughly, of a star about the centre."""
    turn = np.abs((np.arctan2(canvas.z, canvas.x) * points / (2 * np.pi)) % 1 - 0.5) * 2
    return (canvas.radius - inner - (outer - inner) * turn) * 0.6


def dunes(canvas, colours, ripples=1.6, bearing=30):
    """Sand or snow, combed by the wind."""
    canvas.fill(canvas.mottle(colours, 240))
    phase = (canvas.along(bearing) + canvas.noise(90) * 22) / 7
    canvas.relief += np.sin(phase) * smoothstep(-0.6, 1, canvas.noise(200)) * ripples
    canvas.relief += canvas.noise(120) * 9 + canvas.noise(30) * 0.7
    canvas.stamp(motifs.DAB, 9000, 10)


def cracks(canvas, distance, size, colour, width=2.0):
    """A net of cracks that peters out at the region's edge. Returns their mask."""
    depth = inside(distance, 70)
    joint, lot = canvas.cells(size, depth, 0.5, 0)
    joint = np.abs(joint + canvas.noise(20) * 0.5)
    gap = inside(joint - width * depth, 1.6) * smoothstep(0.05, 0.5, depth)
    canvas.shade((lot - 0.5) * 0.11 * depth)
    canvas.fill(colour, gap * 0.85)
    canvas.relief += (smoothstep(0, 9, joint) - 1) * depth * 2
    return gap


def hollow(canvas, distance):
    """Sinks the land into a flat-bottomed hollow, such as a liquid's bed or a dry trough, where
    `distance` from its middle is small."""
    canvas.height *= smoothstep(70, 420, distance)


def _flood(canvas, distance, bank, shore, level=True):
    """Levels the land under a liquid, unless told not to, and paints its shore. Returns the
    ragged distance."""
    if level:
        hollow(canvas, distance)
    distance = distance + canvas.ragged * 0.8
    canvas.fill(canvas.mottle(shore, 50), inside(distance - bank + canvas.noise(40) * 7))
    _sink(canvas, distance - bank, 2)
    canvas.shade(inside(distance - 12, 12) * 0.16)
    canvas.relief *= 1 - inside(distance)
    canvas.liquid = np.maximum(canvas.liquid, inside(distance))
    return distance


def water(canvas, distance, colours, shore="c9ab6c e8d49a", bank=34, deep=130, shoals=0):
    """`colours` run from the shallows to the depths; `shoals` masks where it stays shallow."""
    foam = "f2ffff"
    distance = _flood(canvas, distance, bank, shore)
    wet, depth = inside(distance), np.minimum(-distance / deep, 1.2) * (1 - 0.85 * shoals)
    canvas.fill(gradient(colours, depth + canvas.noise(70) * 0.07), wet)
    joint, _ = canvas.cells(58, wet * (canvas.radius < 1900))
    glints = inside(joint + canvas.noise(16) * 2.2 - 1.2, 2.5) * (canvas.radius < 1900)
    canvas.fill(foam, glints * wet * smoothstep(-0.8, 1.2, canvas.noise(110)) * 0.36)
    canvas.fill(foam, inside(np.abs(distance + 3) - 3.5) * 0.75)
    for offset, strength in ((28, 0.6), (64, 0.35)):
        broken = smoothstep(-0.4, 0.4, canvas.noise(50))
        canvas.fill(foam, inside(np.abs(distance + offset) - 3) * broken * strength)
    canvas.glow = np.maximum(canvas.glow, wet * 0.22)
    canvas.stamp(motifs.PEBBLE, 9000, 8, "9a9a98 c4bca8", inside(np.abs(distance - 20) - 12) * 0.6)


def ice(canvas, distance, colours, shore):
    distance = _flood(canvas, distance, 20, shore)
    frozen = inside(distance)
    canvas.fill(gradient(colours, -distance / 420 + canvas.noise(120) * 0.14), frozen)
    sheen = smoothstep(0.2, 1, np.sin(canvas.along(20) / 37) * np.sin(canvas.along(20) / 97))
    canvas.fill("ffffff", sheen * frozen * 0.16)
    cracks(canvas, distance + 70, 210, "e8fcff", 1.4)
    cracks(canvas, np.maximum(distance + 90, canvas.noise(200) * 160 + 150), 48, "d2f4ff", 0.8)
    canvas.liquid *= 1 - frozen
    canvas.glow = np.maximum(canvas.glow, frozen * 0.12)


def lava(canvas, distance, shore="2a1c20 452a28", crust=None):
    """A flow of molten rock, which follows the land's slopes. Where the region `crust` is
    negative it has cooled into dark plates that can be walked on, with the heat still showing
    between them."""
    distance = _flood(canvas, distance, 30, shore, level=False)
    molten = inside(distance)
    canvas.fill("ff5a14", smoothstep(90, -10, distance) ** 2 * 0.55)
    heat = np.minimum(-distance / 80, 0.68) + canvas.noise(34) * 0.17
    canvas.fill(gradient("c8200c ff5a10 ff9c1c ffd84a", heat), molten)
    joint, lot = canvas.cells(46, molten)
    canvas.fill("5a1c18", smoothstep(4, 9, joint) * (lot < 0.3) * molten * 0.85)
    glow = smoothstep(110, 0, distance)
    if crust is not None:
        # Broad plates of cooled rock laid edge to edge, with the heat glowing in the thin joints
        # between them. Only whole plates are laid, so that the melt shows at the crust's ragged
        # edge and nowhere inside it.
        crust = crust + canvas.ragged
        near = molten * (crust < 90)
        joint, lot = canvas.cells(78, near, 0.3, 0.1, crust - 8)
        laid = (lot >= 0) * near
        plate = smoothstep(1.2, 2.6, joint) * laid
        canvas.fill(gradient("ff6a14 ffb02c", smoothstep(5, 0, joint) + canvas.noise(40) * 0.2),
                    laid)
        tint = 1 + canvas.noise(14) * 0.03 + canvas.noise(45) * 0.04
        canvas.fill(gradient("4a3a40 5c484c 6c5654 56444a", lot * 5.7 % 1) * tint[..., None], plate)
        canvas.fill("9a4428", smoothstep(6, 2.6, joint) * plate * 0.6)
        canvas.shade(smoothstep(6, 20, joint) * plate * 0.12)
        canvas.relief += smoothstep(1.2, 7, joint) * laid * 3
        glow = glow * (1 - plate) * np.maximum(1 - laid, 0.7)
        canvas.liquid *= 1 - np.maximum(laid, inside(crust - 10, 8))
    canvas.glow = np.maximum(canvas.glow, glow)


def union(*regions):
    return reduce(np.minimum, regions)


def kerb(canvas, radius, colours, mortar, size=34):
    """A ring of loose cobbles round the centre."""
    paving(canvas, np.abs(canvas.radius - radius) - size * 0.55, colours, mortar, size, 0.08)


def plank_floor(canvas, radius, colours, rim):
    """A round floor at the centre."""
    floor = inside(canvas.radius - radius, 1.5)
    plank, across = np.divmod(canvas.along(15), 36)
    grain = np.sin(plank * 12.9) * 0.25 + 0.5 + np.sin(across * 0.9 + canvas.noise(60) * 3) * 0.07
    canvas.shade(inside(canvas.radius - radius - 9, 9) * 0.4)
    canvas.fill(gradient(colours, grain), floor)
    canvas.shade(floor * inside(np.minimum(across, 36 - across) - 1.6, 1.4) * 0.45)
    canvas.relief *= 1 - floor
    inlay(canvas, np.abs(canvas.radius - radius + 9) - 11, rim, 1)
