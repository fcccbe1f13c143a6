/*
 * Builds the box around one label, which holds the text, the format and the size.
 */
#include "game/MainMenu/UiExtensions/RichTextField.h"

#include <cmath>

namespace game {

// A box of 120.8 by 30.5 becomes 120 by 30.
RichTextField::RichTextField(double width, double height, std::string text, std::string fontName,
                             double fontSize, std::uint32_t color, bool bold)
    : _label(addNew<ui::Label>(
          std::trunc(width), std::trunc(height), std::move(text),
          ui::TextFormat{
              .font = std::move(fontName), .size = fontSize, .color = color, .bold = bold})) {}

} // namespace game
