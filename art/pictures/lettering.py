"""Painted lettering: glyph outlines with a thick contour, a bevel and some depth."""
from functools import lru_cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from art.pictures.style import CREAM, INK
from art.pictures.svg import at, clip, fill, linear, mix, stroke

FONT = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"
EM = 100
CAP_MIDDLE = 35  # height of the middle of a capital above the baseline


@lru_cache(maxsize=None)
def _font():
    return TTFont(FONT)


@lru_cache(maxsize=None)
def _glyph(character):
    """A character's outline, centred on the origin, and its advance."""
    glyphs = _font().getGlyphSet()
    glyph = glyphs[_font().getBestCmap()[ord(character)]]
    scale = EM / _font()["head"].unitsPerEm
    pen = SVGPathPen(glyphs, ntos=lambda number: f"{number:.1f}")
    glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, -glyph.width * scale / 2, CAP_MIDDLE)))
    return pen.getCommands(), glyph.width * scale


def _face(outline, tone):
    """A bevelled letter. It is built from stacked copies, since a glyph's contours may overlap."""
    lit = (
        fill(outline, mix(tone.light, "#ffffff", 0.6))
        + clip(outline, at(2.2, 6.6, fill(outline, linear(*tone))))
    )
    return fill(outline, mix(tone.dark, INK, 0.16)) + clip(outline, at(-1.2, -4, lit))


def words(text, x, y, size, tone=CREAM, fit=None, arch=0, bounce=0, line=9, halo=None, spacing=2):
    """Text centred on (x, y), shrunk if need be to the width `fit`.

    `arch` lifts the middle and `bounce` tilts the letters alternately; they, `line` and `spacing`
    are in hundredths of the size. `halo` is the colour of a second contour outside the first.
    """
    glyphs = [_glyph(character) for character in text]
    width = sum(advance + spacing for _, advance in glyphs) - spacing
    halos = contours = faces = ""
    left = -width / 2
    for index, (outline, advance) in enumerate(glyphs):
        middle = left + advance / 2
        left += advance + spacing
        if not outline:
            continue
        along, sign = middle / (width / 2), index % 2 * 2 - 1
        place = {
            "x": middle,
            "y": arch * (along * along - 0.5) + sign * bounce * 0.5,
            "turn": arch * along * 230 / width + sign * bounce,
        }
        for depth in (0, 3, 6):
            contours += at(body=at(0, depth, stroke(outline, INK, line * 2)), **place)
            if halo:
                halos += at(body=at(0, depth, stroke(outline, halo, line * 2 + 11)), **place)
        faces += at(body=_face(outline, tone), **place)
    scale = min(size / EM, fit / (width + line * 2)) if fit else size / EM
    return at(x, y - 3 * scale, halos + contours + faces, scale)
