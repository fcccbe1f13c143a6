#include "game/Enemies/Animations/RocketWarning.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/World.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// Where along one axis of the stage the sign begins. `last` is the farthest that it may.
double placeOnAxis(double projected, double last, bool behindCamera) {
  // What lies behind the camera is projected to the opposite side.
  return projected < 0 && behindCamera ? last : std::max(0.0, std::min(projected, last));
}

} // namespace

RocketWarning::RocketWarning() {
  Grafika::getWarningTexture({this, &RocketWarning::textureLoaded});
}

void RocketWarning::textureLoaded(const base::Ref<AtfLoadedData>& texture) {
  _image = texture->CreateImageFromTexture();
  _image->visible = false;
  _image->touchable = false;
  Menu::Instance()->addChildAt0(_image);
}

void RocketWarning::pointAt(const base::Vec3& rocket) {
  if (!_image) {
    return;
  }
  const ui::Stage& stage = Menu::STAGE();
  const base::Vec3 pixel = World::Project(rocket);
  const double x = pixel.x * stage.stageWidth() / stage.screen().width;
  const double y = pixel.y * stage.stageHeight() / stage.screen().height;
  const bool behindCamera = pixel.z < 0;

  _image->visible = x < 0 || x > stage.stageWidth() || y < 0 || y > stage.stageHeight();
  _image->setPosition(placeOnAxis(x, stage.stageWidth() - _image->width(), behindCamera),
                      placeOnAxis(y, stage.stageHeight() - _image->height(), behindCamera));
}

void RocketWarning::dispose() {
  Object::dispose();
  if (const auto image = std::exchange(_image, nullptr)) {
    Menu::Instance()->removeChild(image);
  }
}

} // namespace game
