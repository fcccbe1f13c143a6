/*
 * Runs a pool of 200 dust puffs. Dust and DustCircle take puffs and give them a start and a drift,
 * and step grows, moves and fades each one until the pool takes it back. The pool is filled only
 * when all three pictures have arrived, so earlier requests show nothing; later ones restart the
 * oldest puff when none is free.
 */
#include "game/Efekty/DustEffect.h"

#include "game/Efekty/Scatter.h"
#include "game/SceneExtensions/WTextureMaterial.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr int puffCount = 200;
constexpr double startSize = 50;
constexpr int fadeFrames = 50;
constexpr base::Vec3 rising(0, 0.5, 0);
/// A ring's puffs take this many frames to cover its radius.
constexpr double framesPerRadius = 16;
constexpr double ringFlatness = 20;

} // namespace

DustEffect::DustEffect(scene::Node& level)
    : Effect(level), _pictures{loadMaterial("Assets/parciples/kurz/dust.png", false),
                               loadMaterial("Assets/parciples/kurz/dust1.png", false),
                               loadMaterial("Assets/parciples/kurz/dust2.png", false)},
      _dusts(level, WhenDry::RestartOldest) {}

void DustEffect::onPicturesLoaded() {
  _dusts.fill(puffCount, [this] {
    return base::make<DustSprite>(Scatter::oneOfThree(_pictures), startSize, startSize);
  });
}

void DustEffect::Dust(const base::Vec3& pos, double promien, unsigned dustCount) {
  for (unsigned i = 0; i < dustCount; ++i) {
    if (DustSprite* puff = _dusts.take()) {
      puff->setDefaults(pos, promien);
    }
  }
}

void DustEffect::DustCircle(const base::Vec3& pos, double promien, unsigned dustCount) {
  for (unsigned i = 0; i < dustCount; ++i) {
    if (DustSprite* puff = _dusts.take()) {
      puff->setDefaults(pos, promien);
      const base::Vec3 away = (puff->position() - pos) / base::Vec3(1, ringFlatness, 1);
      // A puff exactly above or below the centre has no outward direction, so it keeps the rising
      // drift and avoids a division by zero.
      if (const double distance = std::hypot(away.x, away.z); distance > 0) {
        puff->drift = away / distance * (promien / framesPerRadius);
      }
      // Must follow the drift, whose slight vertical part comes from the scattered height.
      puff->setY(pos.y);
    }
  }
}

void DustEffect::DustSprite::setDefaults(const base::Vec3& pos, double promien) {
  // Dividing by the root of 2 keeps the corners of the scatter square within `promien`
  // horizontally.
  setPosition(Scatter::around(pos, promien / std::numbers::sqrt2));
  width = height = startSize;
  drift = rising;
  framesLeft = fadeFrames;
}

bool DustEffect::DustSprite::step() {
  height = ++width;
  setPosition(position() + drift);
  setAlpha(static_cast<double>(--framesLeft) / fadeFrames);
  return framesLeft < 0;
}

} // namespace game
