#pragma once

#include "game/MainMenu/UiExtensions/RichTextField.h"

namespace game {

/// A text in the game's look: its own font, yellow, outlined in black. Touches pass through it.
class SmTextField : public RichTextField {
public:
  static constexpr std::uint32_t DefaultColor = 0xFCFE2D;
  static constexpr std::uint32_t White = 0xFFFFFF;

  /// With `deviceScaling` the size grows by a tenth on a phone; `setFontSize` is always exact.
  SmTextField(double width, double height, double fontSize = 12, bool deviceScaling = true);

  /// The strength of the outline: 3 is a fine line, and from 27 up, as with the initial 40, the
  /// glow is solid and the line as heavy as it gets.
  void setTextStroke(unsigned strength);
};

} // namespace game
