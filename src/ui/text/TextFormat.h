#pragma once

#include <cstdint>
#include <string>

namespace ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a text looks and where it lies in its box. Lengths are in the units of the text's node.
struct TextFormat {
  std::string font = "Verdana";
  double size = 12;
  /// 0xRRGGBB.
  std::uint32_t color = 0;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  /// Thickens a font that is not bold by design.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool kerning = true;
  /// Whether the text is markup (see Markup.h).
  bool html = false;
  /// The width of the black line around the letters; 0 for none.
  double outline = 0;

  bool operator==(const TextFormat&) const = default;
};

} // namespace ui
