/*
 * Wraps text in an HTML font tag; tags inside the text stay tags.
 */
#include "game/MainMenu/Widgets/Markup.h"

#include <array>
#include <charconv>

namespace game {

std::string highlighted(const std::string& text, std::optional<double> size) {
  std::string tag = "<font color='#fcfe2d'";
  if (size) {
    // With a decimal point in every locale.
    std::array<char, 32> digits{};
    // Writes the shortest form, 12.5 as "12.5" and 18 as "18", without a closing null.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), *size).ptr;
    tag += " size='" + std::string(digits.data(), end) + "'";
  }
  return tag + ">" + text + "</font>";
}

} // namespace game
