/*
 * Answers a hit at night by pushing the fog away and flashing a picture over the level page. Both
 * effects scale with the hit's strength, and the fog then slides back to its usual distance. The
 * current distance is kept during the slide, so a new hit is measured against what is left of the
 * last push.
 */
#include "game/MlotekPackage/Extras/LightExtra.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/Teren.h"
#include "ui/Animate.h"

namespace game {
namespace {

// At a strength of 100.
constexpr double fogSeconds = 5;
constexpr double flashSeconds = 1;
constexpr double flashScale = 10;

bool isOutdoorNight() {
  const Teren* teren = Teren::ActiveTeren.get();
  // With no active terrain the answer is yes.
  return !teren || (!teren->cave && teren->Pora() == TimeOfDay::NIGHT);
}

} // namespace

LightExtra::LightExtra() {
  Menu::assetColection().LoadTexture("MainMenu/adds/light", {this, &LightExtra::pictureLoaded},
                                     false);
}

void LightExtra::pictureLoaded(const base::Ref<AtfLoadedData>& picture) {
  _lightImage = picture->CreateImageFromTexture();
  _lightImage->setPivot(_lightImage->area().width / 2, _lightImage->area().height / 2);
  _lightImage->setPosition(Menu::StageWidthM2(), Menu::StageHeightM2() * 0.8);
  _lightImage->touchable = false;
  _lightImage->borrowed = true;
}

void LightExtra::setFogNumber(double distance) {
  _fogNumber = distance;
  Grafika::setFogDistance(distance);
}

void LightExtra::registerHit(Hit& hit) {
  if (!isOutdoorNight()) {
    return;
  }
  const double strength = hit.Strength() / 100.0;
  const double usual = Grafika::OriginFogDistance();
  // With a usual distance of 100, a strength of 50 pushes the fog to 100 * 3 * 0.5 = 150, and it
  // returns over 2.5 seconds.
  const double pushed = usual * NightFogDistanceMultiplyNumber() * strength;
  // A weaker push never cuts a stronger one short.
  if (pushed < _fogNumber) {
    return;
  }
  _fogNumber = pushed;
  // A strength below a third does not reach the usual distance: 30 gives 90, and neither fog nor
  // flash follows.
  if (pushed < usual) {
    return;
  }
  setFogNumber(pushed);
  _fogAnim = ui::animate(this, fogSeconds * strength)
                 .to(&LightExtra::fogNumber, &LightExtra::setFogNumber, usual)
                 .play(ui::gameAnimations());
  flash(strength);
}

void LightExtra::flash(double strength) {
  // The picture loads separately, so early hits may move the fog without a flash.
  if (!_lightImage || !levelPage::instance()) {
    return;
  }
  _lightImage->setAlpha(1);
  _lightImage->setScale(0.1);
  levelPage::instance()->addChild(_lightImage);
  _lightAnim = ui::animate(_lightImage, flashSeconds * strength)
                   .alpha(0)
                   .scale(flashScale * strength)
                   .onComplete({_lightImage, &ui::Node::removeFromParent})
                   .play(ui::gameAnimations());
}

} // namespace game
