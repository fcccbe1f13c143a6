#pragma once

#include "ui/text/TextFormat.h"

#include <string_view>
#include <vector>

namespace ui {

/// One character with the colour and size that apply to it. A line break is '\n'.
struct StyledChar {
  char32_t code = 0;
  std::uint32_t color = 0;
  double size = 0;

  bool operator==(const StyledChar&) const = default;
};

/// Splits UTF-8 text into characters. In the format's HTML mode `<br/>` breaks the line,
/// `<font color='#rrggbb' size='28.8'>` restyles up to its `</font>`, and the five XML entities
/// stand for their characters. Other tags, and attributes that make no sense, are skipped.
std::vector<StyledChar> styledChars(std::string_view text, const TextFormat& format);

/// The text as the player reads it: without tags, and with '\n' for a line break.
std::string plainText(std::string_view text, const TextFormat& format);

} // namespace ui
