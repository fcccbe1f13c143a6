#include "game/Efekty/ExplosionEffect.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/AtfLoader.h"
#include "game/Efekty/CameraShake.h"
#include "scene/AssetLibrary.h"
#include "ui/Animate.h"

namespace game {
namespace {

constexpr double MeshScale = 20;
constexpr double seconds = 1.5;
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
    _ring->setY(_ring->y() * MeshScale);
    _container->addChild(_ring);
  }
}

void ExplosionEffect::Explode(const base::Vec3& pos) {
  if (!_body || !_ring || _scene.contains(_container.get())) {
    return;
  }
  _body->material->setAlpha(1);
  _ring->material->setAlpha(1);
  _ring->setScale(ringStartScale);
  _container->setScale(0);
  _container->setPosition(pos);
  _scene.addChild(_container);

  Animations::Add(ui::animate(_container, seconds, ui::Ease::Out)
                      .scaleX(1)
                      .scaleZ(1)
                      .onUpdate({this, &ExplosionEffect::shakeCamera}));
  Animations::Add(ui::animate(_container, seconds / 2, ui::Ease::Out)
                      .scaleY(1)
                      .then(ui::animate(_body->material, seconds / 2)
                                .alpha(0)
                                .onComplete({this, &ExplosionEffect::finish})));
  Animations::Add(ui::animate(_ring, seconds).scale(ringEndScale));
  Animations::Add(ui::animate(_ring->material, seconds).alpha(0));
}

void ExplosionEffect::shakeCamera() const {
  CameraShake::jolt((1 - _container->scaleX()) * shakePower);
}

void ExplosionEffect::finish() {
  CameraShake::settle();
  _container->removeFromParent();
}

} // namespace game
