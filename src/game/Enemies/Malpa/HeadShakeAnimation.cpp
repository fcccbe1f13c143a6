/*
 * Swings the head to alternate sides through one chain of five tweens, with completion hung on the
 * last.
 */
#include "game/Enemies/Malpa/HeadShakeAnimation.h"

#include "game/Animation/Animations.h"
#include "runtime/Random.h"
#include "scene/Node.h"

namespace game {

HeadShakeAnimation::HeadShakeAnimation(scene::Node& head)
    : _head(head), _rolls(runtime::random() > 0.5) {}

void HeadShakeAnimation::Play() {
  if (isPlaying()) {
    return;
  }
  const auto turn = [this](double degrees, double seconds) {
    auto tween = ui::animate(&_head, seconds);
    return _rolls ? tween.rotationZ(degrees) : tween.rotationY(degrees);
  };
  // From a level head the first and last legs cover 30 degrees in 0.1 seconds and the middle ones
  // 60 in 0.2, so each averages 300 degrees a second.
  _chain =
      Animations::Add(turn(30, 0.1)
                          .then(turn(-30, 0.2))
                          .then(turn(30, 0.2))
                          .then(turn(-30, 0.2))
                          .then(turn(0, 0.1).onComplete({this, &HeadShakeAnimation::Complete})));
}

void HeadShakeAnimation::cancel() {
  MeshAnimationBase::cancel();
  _chain.stop();
}

} // namespace game
