#pragma once

#include <string_view>

namespace game {

/// The lines that a window makes room for: one, and in HTML one more for each "<br/>".
constexpr int messageLines(std::string_view text, bool html) {
  constexpr std::string_view lineBreak = "<br/>";
  int lines = 1;
  for (auto at = text.find(lineBreak); html && at != std::string_view::npos;
       at = text.find(lineBreak, at + 1)) {
    ++lines;
  }
  return lines;
}

} // namespace game
