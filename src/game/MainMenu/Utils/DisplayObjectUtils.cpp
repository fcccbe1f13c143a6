#include "game/MainMenu/Utils/DisplayObjectUtils.h"

#include "runtime/Application.h"

namespace game {
namespace {

/// Rounding can leave an object that is already fitted with a factor just above 1.
constexpr double smallestEnlargement = 1.0001;

} // namespace

double DisplayObjectUtils::screenHeight() {
  return runtime::Application::instance().screenHeight();
}

void DisplayObjectUtils::FitObjectByHeight(ui::Node& object, double percent, bool scaleIfSmaller) {
  if (object.height() <= 0) {
    return;
  }
  const double factor = screenHeight() * percent / object.height();
  if (scaleIfSmaller || factor >= smallestEnlargement) {
    object.setScale(factor);
  }
}

} // namespace game
