#pragma once

#include "runtime/Bitmap.h"
#include "ui/text/TextLayout.h"

namespace ui {

/// A laid-out text drawn into pixels.
struct PaintedText {
  /// Just large enough for the ink; empty when there is none.
  runtime::Bitmap bitmap;
  /// The bitmap's top left corner in pixels from the origin of the layout.
  Point corner{};
  /// True when some of the ink lies outside the clip.
  bool clipped = false;
};

/// Draws a laid-out text at `scale` pixels per unit. What lies outside `clip` (in units) is cut
/// off.
PaintedText paintText(const TextLayout& layout, const TextFormat& format, Point scale,
                      const Rect& clip);

} // namespace ui
