/*
 * Moves snow as two whole layers of 20 flakes instead of flake by flake. The layers are built
 * once; Snows puts them in the scene or takes them out, and step moves them only while it snows.
 * Snow that is turned on again resumes at the height where it stopped.
 */
#include "game/Efekty/SnowEffect.h"

#include "game/Efekty/Scatter.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "scene/Billboard.h"

namespace game {
namespace {

constexpr int flakesPerLayer = 20;
constexpr double largestFlake = 10;
constexpr double layerHalfWidth = 800;
/// A layer's height, and how far it falls below the ground before it starts again.
constexpr double constY = 1000;
/// A layer's motion in a frame.
constexpr base::Vec3 Vec(-0.1, -2, -0.1);

base::Ref<scene::Node> makeLayer(const base::Ref<scene::Material>& picture, double y) {
  auto layer = base::make<scene::Node>();
  layer->setY(y);
  for (int i = 0; i < flakesPerLayer; ++i) {
    const double size = runtime::random() * largestFlake;
    const auto flake = base::make<scene::Billboard>(picture, size, size);
    flake->setPosition({Scatter::eitherWay(layerHalfWidth), runtime::random() * constY,
                        Scatter::eitherWay(layerHalfWidth)});
    layer->addChild(flake);
  }
  return layer;
}

} // namespace

SnowEffect::SnowEffect(scene::Node& level) : Effect(level) {
  const auto picture = loadMaterial("packaged/snow.png");
  picture->mipmap = true;
  _layers = {makeLayer(picture, 0), makeLayer(picture, constY)};
}

void SnowEffect::Snows(bool snow) {
  _snowing = snow;
  for (const base::Ref<scene::Node>& layer : _layers) {
    if (snow) {
      _scene.addChild(layer);
    } else {
      layer->removeFromParent();
    }
  }
}

void SnowEffect::step() {
  if (!_snowing) {
    return;
  }
  for (const base::Ref<scene::Node>& layer : _layers) {
    // The lower layer needs 500 frames to fall from 0 to -1000, and then jumps back to the top as
    // the other passes 0. The jump also sets x and z to 0, which undoes the sideways drift.
    layer->setPosition(layer->y() > -constY ? layer->position() + Vec : base::Vec3(0, constY, 0));
  }
}

} // namespace game
