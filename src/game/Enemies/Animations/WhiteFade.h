#pragma once

#include "game/Constants/Consts.h"
#include "game/Enemies/Animations/AnimationBase.h"
#include "scene/Material.h"

#include <utility>

namespace game {

class EnemyMeshBuilder;
class ExtrasBase;

/// Turns something white at once and fades it out. `Reset` gives it its own material back.
template <class Target> class WhiteFade final : public AnimationBase {
public:
  explicit WhiteFade(Target& target) : _target(target), _original(target.Material()) {
    _white->bothSides = _original->bothSides;
    target.setMaterial(_white);
  }

  void Reset() override {
    if (_original) {
      _target.setMaterial(std::exchange(_original, nullptr));
    }
  }

private:
  bool animate() override {
    const double alpha = _white->alpha();
    _white->setAlpha(alpha - Consts::MonkeyAlphaOutStep);
    return alpha > 0;
  }

  Target& _target;
  base::Ref<scene::Material> _original;
  base::Ref<scene::Material> _white = base::make<scene::ColorMaterial>(0xFFFFFF);
};

/// The fade of a dead enemy's rig.
using StandardDie = WhiteFade<EnemyMeshBuilder>;
/// The fade of an item that has come off.
using StandardDestroy = WhiteFade<ExtrasBase>;

} // namespace game
