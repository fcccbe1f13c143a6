#pragma once

#include "game/Enemies/Animations/DieAnimationSequencer.h"

namespace scene {
class Node;
}

namespace game {

class WhirlHit;

/// The end of an enemy or a worn item that a whirl has caught. It lasts as long as the whirl.
class WhirlDie final : public DieAnimationSequencer {
public:
  WhirlDie(scene::Node& object, const base::Ref<WhirlHit>& hit);

private:
  void onBegin() override;

  scene::Node& _object;
  WhirlHit& _whirl;
};

} // namespace game
