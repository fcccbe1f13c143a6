/*
 * Leaves fading scorch decals on the ground after explosions. The pool is filled with a fixed
 * number of decals once the picture is loaded; BoomPlane takes one and places it, and its step
 * method fades it frame by frame until it reports that it is done.
 */
#include "game/Efekty/BoomEffect.h"

#include "game/SceneExtensions/WTextureMaterial.h"
#include "runtime/Random.h"

namespace game {
namespace {

constexpr int decalCount = 20;
/// At strength 100.
constexpr double decalSize = 300;
constexpr double liftOffGround = 3;
constexpr int fadeFrames = 100;

} // namespace

BoomEffect::BoomEffect(scene::Node& level)
    : Effect(level), _picture(loadMaterial("Assets/parciples/boom/boom.png")),
      _decals(level, WhenDry::Refuse) {}

void BoomEffect::onPicturesLoaded() {
  // The decals share this square and the picture's texture, but each gets a material of its own.
  const auto square = scene::Geometry::plane(decalSize, decalSize);
  _decals.fill(decalCount, [&] {
    auto material = base::make<WTextureMaterial>(_picture->texture, false, false, false);
    material->alphaBlending = true;
    material->drawOrder = scene::DrawOrder::Early;
    return base::make<Decal>(square, material);
  });
}

void BoomEffect::BoomPlane(const base::Vec3& pos, int sila) {
  // With all decals in use the pool gives null, and the explosion leaves no mark.
  if (Decal* decal = _decals.take()) {
    decal->framesLeft = fadeFrames;
    decal->setPosition(pos + base::Vec3(0, liftOffGround, 0));
    decal->setRotationY(runtime::random() * 360);
    // Strength 50 halves both sides, to 150 units.
    decal->setScaleX(sila / 100.0);
    decal->setScaleZ(sila / 100.0);
  }
}

bool BoomEffect::Decal::step() {
  // Counting down comes first: a new decal's first step gives alpha 0.99, the hundredth gives 0,
  // and the one after that returns true.
  setAlpha(static_cast<double>(--framesLeft) / fadeFrames);
  return framesLeft < 0;
}

} // namespace game
