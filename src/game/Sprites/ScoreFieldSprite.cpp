/*
 * Puts score numbers into the scene as billboards that count their points when shown, then fade,
 * grow slightly and dispose themselves. One material per permitted value is made on first use and
 * shared by that value's labels. Loading fills in the textures later, so a label made before its
 * picture arrives gets it through the shared material.
 */
#include "game/Sprites/ScoreFieldSprite.h"

#include "base/Error.h"
#include "game/Animation/Animations.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/World.h"
#include "gpu/Texture.h"
#include "ui/Animate.h"

#include <map>

namespace game {
namespace {

constexpr double labelWidth = 86;
constexpr double labelHeight = 43;
constexpr double fadeSeconds = 2;
constexpr double fadedScale = 1.1;

/// The labels of a value share its material. It has no texture until the picture has arrived.
const std::map<unsigned, base::Ref<scene::TextureMaterial>>& materials() {
  // Built once and never changed afterwards, so the raw material pointers used in loading stay
  // valid.
  static const auto byValue = [] {
    std::map<unsigned, base::Ref<scene::TextureMaterial>> made;
    for (const unsigned value : {10, 20, 30, 40, 50, 300, 800}) {
      made[value] = base::make<scene::TextureMaterial>();
      made[value]->alphaBlending = true;
    }
    return made;
  }();
  return byValue;
}

base::Ref<scene::Material> materialFor(unsigned value) {
  // A value outside the table, such as 60, throws before the billboard base is built.
  if (!materials().contains(value)) {
    throw base::Error("Can't add " + std::to_string(value) + " points. don't have texture for it!");
  }
  return materials().at(value);
}

} // namespace

ScoreFieldSprite::ScoreFieldSprite(unsigned value, const base::Vec3& pos)
    : Billboard(materialFor(value), labelWidth, labelHeight), _score(value) {
  setPosition(pos);
}

base::Ref<ScoreFieldSprite> ScoreFieldSprite::show(unsigned value, const base::Vec3& pos,
                                                   double removeDelay) {
  auto label = base::make<ScoreFieldSprite>(value, pos);
  label->addToStage();
  label->removeFromStage(removeDelay);
  return label;
}

void ScoreFieldSprite::loadResources(bool registered) {
  for (const auto& [value, material] : materials()) {
    const auto wear = [target = material.get()](const base::Ref<runtime::Bitmap>& picture) {
      target->texture = gpu::Texture::fromBitmap(*picture);
    };
    // The value names the file: 50 loads "Assets/points/50.png".
    Menu::assetColection().LoadBitMap("Assets/points/" + std::to_string(value) + ".png",
                                      {material.get(), wear}, registered);
  }
}

void ScoreFieldSprite::addToStage() {
  World::scene->addChild(base::share(this));
  // The points count on being shown, not when the label is made, and each further call would count
  // them again.
  Poziom::ScoreNumber.setValue(Poziom::ScoreNumber.Value() + _score);
}

void ScoreFieldSprite::removeFromStage(double delay) {
  // The fade takes two seconds after the delay, so a label shown with the default delay of 1 is
  // disposed after about three.
  Animations::Add(ui::animate(this, fadeSeconds, ui::Ease::Out)
                      .delay(delay)
                      .alpha(0)
                      .scale(fadedScale)
                      .onComplete({this, &ScoreFieldSprite::dispose}));
}

} // namespace game
