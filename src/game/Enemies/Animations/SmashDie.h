#pragma once

#include "game/Enemies/Animations/DieAnimationSequencer.h"

namespace game {

class Malpa;

/// The death of a smashed enemy: it lies flat for a while and then fades.
class SmashDie final : public DieAnimationSequencer {
public:
  SmashDie(Malpa& monkey, base::Ref<Hit> hit)
      : DieAnimationSequencer(std::move(hit)), _monkey(monkey) {}

private:
  void onBegin() override;
  void fade();

  Malpa& _monkey;
};

} // namespace game
