#include "game/Enemies/Animations/WhirlDieAnimation.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"

namespace game {
namespace {

// What is left, after a frame, of the distance from the middle and of the size.
constexpr double pull = 0.98;
constexpr double shrink = 0.99;

constexpr int framesPerStar = 20;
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
    : _target(target), _whirl(std::move(whirl)), _targetParent(target.parent()),
      _originScale(scaleOf(target)) {
  target.setPosition(_whirl->sceneToLocal(target.scenePosition()));
  _whirl->addChild(base::share(&target));

  // A grown whirl must not enlarge what it catches.
  const base::Vec3 whirlScale = scaleOf(*_whirl);
  base::Vec3 scale = _originScale;
  for (int axis = 0; axis < 3; ++axis) {
    scale[axis] *= whirlScale[axis] < 1 ? whirlScale[axis] : 1 / whirlScale[axis];
  }
  setScale(target, scale);
}

bool WhirlDieAnimation::animate() {
  if (!_whirl->isAnimating()) {
    return false;
  }
  _target.setPosition(_target.position() * pull);
  _target.scaleBy(shrink);
  if (_frames > 0 && _frames % framesPerStar == 0) {
    EfektyFactory::Star(_target.scenePosition(), starRadius, 1);
  }
  ++_frames;
  return true;
}

void WhirlDieAnimation::Reset() {
  if (!_whirl) {
    return;
  }
  setScale(_target, _originScale);
  if (_targetParent) {
    _targetParent->addChild(base::share(&_target));
  } else {
    _target.removeFromParent();
  }
  _whirl = nullptr;
}

} // namespace game
