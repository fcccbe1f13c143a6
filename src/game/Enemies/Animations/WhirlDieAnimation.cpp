/*
 * Hangs the caught object under the whirl, so that it follows the whirl's motion while each frame
 * draws it inwards and shrinks it. The whirl sets the length: the animation stops once the whirl
 * no longer animates. Reset undoes the loan of the object.
 */
#include "game/Enemies/Animations/WhirlDieAnimation.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"

namespace game {
namespace {

// Each frame takes one part in this many off the distance from the middle, and off the size.
constexpr double mooveScale = 50;
constexpr double scaleScale = 100;

constexpr int starEffectIteratorMax = 20;
constexpr double starRadius = 10;

base::Vec3 scaleOf(const scene::Node& node) {
  return {node.scaleX(), node.scaleY(), node.scaleZ()};
}

void setScale(scene::Node& node, const base::Vec3& scale) {
  node.setScaleX(scale.x);
  node.setScaleY(scale.y);
  node.setScaleZ(scale.z);
}

} // namespace

WhirlDieAnimation::WhirlDieAnimation(scene::Node& target, base::Ref<WhirlHit> whirl)
    : _target(target), _whirlHit(std::move(whirl)), _targetParent(target.parent()),
      _originScale(scaleOf(target)) {
  // The scene position has to be read under the old parent, since addChild makes the whirl's space
  // the one that the position counts in.
  target.setPosition(_whirlHit->sceneToLocal(target.scenePosition()));
  _whirlHit->addChild(base::share(&target));

  // A grown whirl must not enlarge what it catches.
  const base::Vec3 whirlScale = scaleOf(*_whirlHit);
  base::Vec3 scale = _originScale;
  for (int axis = 0; axis < 3; ++axis) {
    // At a whirl scale of 4 the object's own scale is multiplied by 0.25, and the two cancel out.
    scale[axis] *= whirlScale[axis] < 1 ? whirlScale[axis] : 1 / whirlScale[axis];
  }
  setScale(target, scale);
}

bool WhirlDieAnimation::animate() {
  if (!_whirlHit->isAnimating()) {
    return false;
  }
  _target.setPosition(_target.position() * (1 - 1 / mooveScale));
  _target.scaleBy(1 - 1 / scaleScale);
  // The count starts at 0, which is left out, so the first star comes on the 21st frame.
  if (_starEffectIterator > 0 && _starEffectIterator % starEffectIteratorMax == 0) {
    EfektyFactory::Star(_target.scenePosition(), starRadius, 1);
  }
  ++_starEffectIterator;
  return true;
}

// A second call does nothing, because the first lets go of the whirl; animate must not run after
// that. When the old parent no longer exists, the object is only detached.
void WhirlDieAnimation::Reset() {
  if (!_whirlHit) {
    return;
  }
  setScale(_target, _originScale);
  if (_targetParent) {
    _targetParent->addChild(base::share(&_target));
  } else {
    _target.removeFromParent();
  }
  _whirlHit = nullptr;
}

} // namespace game
