/*
 * Plays a rocket's blast with two meshes from a model that is loaded once. parseAsset gathers the
 * meshes under _container; Explode resets them, puts the container in the scene and starts the
 * animations. When the body has faded, finish takes the container out, which lets the next blast
 * begin.
 */
#include "game/Efekty/ExplosionEffect.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/AtfLoader.h"
#include "game/Efekty/CameraShake.h"
#include "scene/AssetLibrary.h"
#include "ui/Animate.h"

namespace game {
namespace {

constexpr double MeshScale = 20;
/// Seconds. The body grows upward in the first half of its time, and fades in the second.
constexpr double bodyAnimTime = 1.5;
constexpr double ringAnimTime = 1.5;
constexpr double ringStartScale = 10;
constexpr double ringEndScale = 80;
constexpr double shakePower = 15;

} // namespace

ExplosionEffect::ExplosionEffect(scene::Node& level) : Effect(level) {
  scene::AssetLibrary::instance().load("/Assets/malpa/rocket/explosion.awd", "Rocket explosion",
                                       {this, &ExplosionEffect::parseAsset});
}

void ExplosionEffect::parseAsset(const scene::Asset& asset) {
  const base::Ref<scene::Mesh>& mesh = asset.mesh;
  if (mesh && mesh->name == "body") {
    _body = mesh;
    _body->scaleBy(MeshScale);
    AtfLoader::loadMaterial(*_body);
    _container->addChild(_body);
  } else if (mesh && mesh->name == "ring") {
    _ring = mesh;
    // The ring's own scale is animated, so only its height is enlarged here to match the body.
    _ring->setY(_ring->y() * MeshScale);
    _container->addChild(_ring);
  }
}

void ExplosionEffect::Explode(const base::Vec3& pos) {
  if (!_body || !_ring || _scene.contains(_container.get())) {
    return;
  }
  // The previous blast left both materials at alpha 0 and the scales at their end values.
  restoreDefaults();
  _container->setPosition(pos);
  _scene.addChild(_container);

  Animations::Add(ui::animate(_container, bodyAnimTime, ui::Ease::Out)
                      .scaleX(1)
                      .scaleZ(1)
                      .onUpdate({this, &ExplosionEffect::shakeCamera}));
  // Growth and fade take 0.75 seconds each, so finish comes at 1.5 seconds, the length of the
  // other animations.
  Animations::Add(ui::animate(_container, bodyAnimTime / 2, ui::Ease::Out)
                      .scaleY(1)
                      .then(ui::animate(_body->material, bodyAnimTime / 2)
                                .alpha(0)
                                .onComplete({this, &ExplosionEffect::finish})));
  Animations::Add(ui::animate(_ring, ringAnimTime).scale(ringEndScale));
  Animations::Add(ui::animate(_ring->material, ringAnimTime).alpha(0));
}

void ExplosionEffect::restoreDefaults() {
  _body->material->setAlpha(1);
  _ring->material->setAlpha(1);
  _ring->setScale(ringStartScale);
  _container->setScale(0);
}

void ExplosionEffect::shakeCamera() const {
  // The container widens from 0 to 1, so the shake dies down as it grows: at 0.8 the offset is
  // below 3 units.
  CameraShake::jolt((1 - _container->scaleX()) * shakePower);
}

void ExplosionEffect::finish() {
  CameraShake::settle();
  _container->removeFromParent();
}

} // namespace game
