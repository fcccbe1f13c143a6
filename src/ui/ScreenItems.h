#pragma once

#include "ui/Geometry.h"

#include <string>
#include <vector>

namespace ui {

class Stage;

/// One thing that the player can see, for tools and tests that look at the screen.
struct ScreenItem {
  enum class Kind { Picture, Text };

  Kind kind = Kind::Picture;
  /// A picture's logical name without a leading slash (empty if it has none), or a text without its
  /// tags, with '\n' for a line break.
  std::string content;
  /// In screen pixels; for a text, its lines rather than its box.
  Rect area;
  double alpha = 1;
  /// Of a text: how many lines it takes, and whether its box cuts it off.
  int lines = 0;
  bool cutOff = false;
};

/// Every visible picture and text that reaches onto the screen, in drawing order. It needs no GPU.
std::vector<ScreenItem> screenItems(Stage& stage);

} // namespace ui
