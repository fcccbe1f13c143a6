#pragma once

#include "ui/Node.h"

namespace ui {
class Image;
}

namespace game {
namespace DisplayObjectUtils {

/// The height of the screen in pixels, of which menu sizes are shares even where the stage's units
/// are not pixels.
double screenHeight();

/// Scales `object` to the share `percent` (0..1) of the screen's height; with `scaleIfSmaller`
/// false it is only ever enlarged. The factor is worked out from the object's height as it is now
/// and replaces its scale. An object without height is left alone.
void FitObjectByHeight(ui::Node& object, double percent, bool scaleIfSmaller = true);

/// A new black image as large as the stage, at the origin: the backdrop of a full-screen page.
base::Ref<ui::Image> stageCover();

} // namespace DisplayObjectUtils

} // namespace game
