/*
 * Gives each character of a text its pen position in the box. The characters are measured first,
 * then lines are cut from the front one by one, each placed below the one before. The vertical
 * alignment comes last, since it needs the height of the whole text.
 */
#include "ui/text/TextLayout.h"

#include "ui/text/Font.h"

#include <algorithm>
#include <span>

namespace ui {
namespace {

/// Kept free between the text and each edge of its box.
constexpr double gutter = 2;

struct Line {
  std::span<PlacedChar> chars;
  double width = 0;
  /// The largest font size on the line.
  double size = 0;
};

bool isBlank(const PlacedChar& placed) {
  return placed.character.code == ' ' || placed.character.code == '\n';
}

std::vector<PlacedChar> measured(const std::vector<StyledChar>& chars, const Font& font,
                                 const TextFormat& format) {
  std::vector<PlacedChar> result;
  result.reserve(chars.size());
  for (const StyledChar& character : chars) {
    // Kerning widens or narrows the advance of the character on the left, so both the wrapping and
    // the pens take it in.
    if (format.kerning && !result.empty()) {
      result.back().advance +=
          font.kerning(result.back().character.code, character.code) * character.size;
    }
    result.push_back({character, {}, font.advance(character.code, format.bold) * character.size});
  }
  return result;
}

/// How many of the characters belong to the first line, with the blanks that end it.
std::size_t firstLineLength(std::span<const PlacedChar> chars, double maxWidth) {
  std::size_t wordStart = 0;
  double width = 0;
  // With advances of 10 and a maxWidth of 30, "ab cd" breaks after the blank and "abcd" after the
  // c. Blanks may overhang the edge. The result is at least 1 for a text that is not empty, which
  // keeps the caller's loop moving.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    width += chars[i].advance;
    if (chars[i].character.code == '\n') {
      return i + 1;
    }
    if (isBlank(chars[i])) {
      wordStart = i + 1;
    } else if (width > maxWidth && i > 0) {
      return wordStart > 0 ? wordStart : i;
    }
  }
  return chars.size();
}

Line lineOf(std::span<PlacedChar> chars) {
  Line line{chars};
  double pen = 0;
  for (PlacedChar& placed : chars) {
    placed.pen.x = pen;
    pen += placed.advance;
    line.size = std::max(line.size, placed.character.size);
    // Blanks at the end do not count, so a line is aligned by its last visible character.
    if (!isBlank(placed)) {
      line.width = pen;
    }
  }
  return line;
}

// `room` is the box less the content: with 40 left over, the content starts at 2, 20 or 38.
double leftEdge(HAlign align, double room) {
  if (align == HAlign::Center) {
    return room / 2;
  }
  return align == HAlign::Left ? gutter : room - gutter;
}

double topEdge(VAlign align, double room) {
  if (align == VAlign::Center) {
    return room / 2;
  }
  return align == VAlign::Top ? gutter : room - gutter;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format, Point boxSize) {
  const Font& font = Font::named(format.font);
  TextLayout layout;
  layout.chars = measured(styledChars(text, format), font, format);

  Rect& bounds = layout.bounds;
  // The spans point into layout.chars, so it must not change its size before this loop ends.
  for (std::span<PlacedChar> rest = layout.chars; !rest.empty(); ++layout.lineCount) {
    const Line line = lineOf(rest.first(firstLineLength(rest, boxSize.x - 2 * gutter)));
    rest = rest.subspan(line.chars.size());

    const Point start(leftEdge(format.hAlign, boxSize.x - line.width),
                      bounds.height + font.ascent() * line.size);
    for (PlacedChar& placed : line.chars) {
      placed.pen += start;
    }
    bounds.width = std::max(bounds.width, line.width);
    bounds.height = start.y + font.descent() * line.size;
  }

  bounds.x = leftEdge(format.hAlign, boxSize.x - bounds.width);
  bounds.y = topEdge(format.vAlign, boxSize.y - bounds.height);
  // Line breaks go only now, because the wrapping needed them and they give an empty line its
  // height.
  std::erase_if(layout.chars,
                [](const PlacedChar& placed) { return placed.character.code == '\n'; });
  for (PlacedChar& placed : layout.chars) {
    placed.pen.y += bounds.y;
  }
  return layout;
}

} // namespace ui
