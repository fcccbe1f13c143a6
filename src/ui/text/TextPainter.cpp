/*
 * Draws a laid-out text as a pile of coloured shapes. The shapes are first collected with their
 * places in layout pixels, then their common area is cut to the clip and sizes the bitmap, and
 * last they are blended into it in the order they were collected.
 */
#include "ui/text/TextPainter.h"

#include "ui/text/Font.h"

#include <cmath>
#include <optional>

namespace ui {
namespace {

/// Pens are placed to this fraction of a pixel: even spacing, and few variants of a glyph to cache.
constexpr double penSteps = 4;
// Both underline measures are fractions of the font size: at size 50 the line starts 4 units below
// the baseline and is 3 thick.
constexpr double underlineDrop = 0.08;
constexpr double underlineThickness = 0.06;
constexpr std::uint32_t outlineColor = 0x000000;

/// A shape in one colour, with its corner in pixels from the origin of the layout.
struct Stamp {
  Coverage shape;
  runtime::Pixel color;

  Rect area() const {
    return {1.0 * shape.left, 1.0 * shape.top, 1.0 * shape.width, 1.0 * shape.height};
  }
};

Coverage glyphShape(const PlacedChar& placed, const TextFormat& format, Point scale,
                    double growth) {
  // A pen at 10.3 goes to 10.25: the shape is drawn with a shift of 0.25 and then moved by 10
  // whole pixels.
  const double penX = std::round(placed.pen.x * scale.x * penSteps) / penSteps;
  const double size = placed.character.size;
  // The shape is a copy, because the font's reference ends at its next call and the shape is moved
  // below. Growth comes in layout units and is asked for in ems, so 3 units at size 30 become 0.1.
  Coverage shape = Font::named(format.font)
                       .glyph({.code = placed.character.code,
                               .emWidth = size * scale.x,
                               .emHeight = size * scale.y,
                               .growth = growth / size,
                               .shift = penX - std::floor(penX),
                               .bold = format.bold,
                               .italic = format.italic});
  shape.left += static_cast<int>(std::floor(penX));
  // A glyph request has no vertical shift, so the baseline goes to a whole pixel.
  shape.top += static_cast<int>(std::round(placed.pen.y * scale.y));
  return shape;
}

// Rounds outwards, so that no pixel touched is lost: 1.2 to 3.5 becomes 1 to 4.
Rect wholePixels(const Rect& units, Point scale) {
  const double left = std::floor(units.x * scale.x);
  const double top = std::floor(units.y * scale.y);
  return {left, top, std::ceil(units.right() * scale.x) - left,
          std::ceil(units.bottom() * scale.y) - top};
}

// One character's piece of the line, as long as its advance. Rounding outwards lets neighbouring
// pieces meet or overlap without a gap, and at full coverage an overlap does not show.
Coverage underlineShape(const PlacedChar& placed, Point scale, double growth) {
  const double size = placed.character.size;
  const Rect line{placed.pen.x, placed.pen.y + underlineDrop * size, placed.advance,
                  underlineThickness * size};
  const Rect area = wholePixels(line.grown(growth), scale);
  return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
          static_cast<int>(area.height),
          std::vector<std::uint8_t>(static_cast<std::size_t>(area.width * area.height), 255)};
}

/// All outlines come before all letters, so that no outline covers a neighbouring letter.
std::vector<Stamp> stampsOf(const TextLayout& layout, const TextFormat& format, Point scale) {
  std::vector<Stamp> stamps;
  // Adds one layer of glyphs and underlines. Without a layer colour each character keeps its own.
  const auto addLayer = [&](double growth, std::optional<std::uint32_t> layerColor) {
    for (const PlacedChar& placed : layout.chars) {
      const auto color = runtime::Pixel::opaque(layerColor.value_or(placed.character.color));
      stamps.push_back({glyphShape(placed, format, scale, growth), color});
      if (format.underline) {
        stamps.push_back({underlineShape(placed, scale, growth), color});
      }
    }
  };
  if (format.outline > 0) {
    addLayer(format.outline, outlineColor);
  }
  addLayer(0, std::nullopt);
  // Shapes without pixels have no part in the ink's area, and a text of nothing but these gives an
  // empty result.
  std::erase_if(stamps, [](const Stamp& stamp) { return stamp.area().empty(); });
  return stamps;
}

/// Lays a colour that covers `cover` / 255 of the pixel over it.
void paintOver(runtime::Pixel& pixel, runtime::Pixel color, int cover) {
  // `under` is what still shows of the old pixel. White at cover 51 over opaque black leaves 204
  // of it, so alpha is 255 and each channel 51. On an empty pixel the colour stays pure and the
  // cover becomes its alpha. Cover must be above 0, or mix would divide by zero.
  const int under = pixel.a * (255 - cover) / 255;
  const int alpha = cover + under;
  const auto mix = [&](int top, int bottom) {
    return static_cast<std::uint8_t>((top * cover + bottom * under) / alpha);
  };
  pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b),
           static_cast<std::uint8_t>(alpha)};
}

void press(const Stamp& stamp, runtime::Bitmap& bitmap, const Rect& bitmapArea) {
  const Coverage& shape = stamp.shape;
  // The stamp and the bitmap's area are both in layout pixels. Inside their intersection, taking
  // off either corner gives a valid index into the coverage or the bitmap.
  const Rect common = stamp.area().intersected(bitmapArea);
  const int left = static_cast<int>(bitmapArea.x);
  const int top = static_cast<int>(bitmapArea.y);
  for (int y = static_cast<int>(common.y); y < common.bottom(); ++y) {
    for (int x = static_cast<int>(common.x); x < common.right(); ++x) {
      const int index = (y - shape.top) * shape.width + x - shape.left;
      if (const int cover = shape.values[static_cast<std::size_t>(index)]; cover > 0) {
        paintOver(bitmap.at(x - left, y - top), stamp.color, cover);
      }
    }
  }
}

} // namespace

PaintedText paintText(const TextLayout& layout, const TextFormat& format, Point scale,
                      const Rect& clip) {
  const std::vector<Stamp> stamps = stampsOf(layout, format, scale);
  if (stamps.empty()) {
    return {};
  }
  Rect ink = stamps.front().area();
  for (const Stamp& stamp : stamps) {
    ink = ink.united(stamp.area());
  }
  // The clip is rounded outwards, so a pixel that it covers in part is still drawn. If the cut
  // changes the ink's area, the text counts as clipped.
  const Rect area = ink.intersected(wholePixels(clip, scale));
  PaintedText painted{
      {static_cast<int>(area.width), static_cast<int>(area.height)}, {area.x, area.y}, area != ink};
  for (const Stamp& stamp : stamps) {
    press(stamp, painted.bitmap, area);
  }
  return painted;
}

} // namespace ui
