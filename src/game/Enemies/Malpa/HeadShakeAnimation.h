#pragma once

#include "game/Enemies/Malpa/MeshAnimationBase.h"
#include "ui/Tween.h"

namespace scene {
class Node;
}

namespace game {

/// Shakes a head for 0.8 seconds, about an axis that is drawn when the shake is made.
class HeadShakeAnimation final : public MeshAnimationBase {
public:
  explicit HeadShakeAnimation(scene::Node& head);

  bool isPlaying() const { return _chain.running(); }
  /// Starts the whole shake, unless it is playing.
  void Play() override;
  void cancel() override;

private:
  scene::Node& _head;
  /// From shoulder to shoulder, not from left to right.
  bool _rolls;
  ui::TweenSlot _chain;
};

} // namespace game
