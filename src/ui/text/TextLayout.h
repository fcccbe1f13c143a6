#pragma once

#include "ui/Geometry.h"
#include "ui/text/Markup.h"

namespace ui {

/// A character with its place in a laid-out text.
struct PlacedChar {
  StyledChar character;
  /// The left end of the character on its baseline.
  Point pen;
  double advance = 0;
};

/// A text broken into lines and aligned in a box whose top left corner is the origin.
struct TextLayout {
  std::vector<PlacedChar> chars;
  /// From the top of the first line to the bottom of the last, and as wide as the longest.
  Rect bounds;
  int lineCount = 0;
};

/// Lines wrap at spaces; a word wider than the box is broken where it must be.
TextLayout layOutText(std::string_view text, const TextFormat& format, Point boxSize);

} // namespace ui
