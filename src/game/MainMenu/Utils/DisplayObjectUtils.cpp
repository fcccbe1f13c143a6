/*
 * Sizes nodes as shares of the screen's height and makes page backdrops.
 */
#include "game/MainMenu/Utils/DisplayObjectUtils.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Menu.h"
#include "runtime/Application.h"
#include "ui/Image.h"

namespace game {
namespace {

/// Rounding can leave an object that is already fitted with a factor just above 1.
constexpr double smallestEnlargement = 1.0001;

} // namespace

double DisplayObjectUtils::screenHeight() {
  return runtime::Application::instance().screenHeight();
}

void DisplayObjectUtils::FitObjectByHeight(ui::Node& object, double percent, bool scaleIfSmaller) {
  // Guards the division below.
  if (object.height() <= 0) {
    return;
  }
  // With a screen height of 1000, a share of 0.2 asks for 200: an object 160 high gets 1.25, and
  // one 400 high gets 0.5, but only if `scaleIfSmaller` is true.
  const double factor = screenHeight() * percent / object.height();
  if (scaleIfSmaller || factor >= smallestEnlargement) {
    object.setScale(factor);
  }
}

base::Ref<ui::Image> DisplayObjectUtils::stageCover() {
  auto cover = base::make<ui::Image>(Grafika::TempTexture());
  cover->setSize(Menu::StageWidth(), Menu::StageHeight());
  return cover;
}

} // namespace game
