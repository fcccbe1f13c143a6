#pragma once

#include "game/Enemies/Animations/DieAnimationSequencer.h"

namespace game {

class Malpa;

/// The death of an enemy that is thrown away. It fades where it lands, unless it is a rocket.
class JumpDie final : public DieAnimationSequencer {
public:
  JumpDie(Malpa& monkey, base::Ref<Hit> hit)
      : DieAnimationSequencer(std::move(hit)), _monkey(monkey) {}

private:
  void onBegin() override;
  void landed();

  Malpa& _monkey;
};

} // namespace game
