#pragma once

#include "game/Enemies/Animations/MovementSequencer.h"

namespace game {

class SpellBase;

/// A rocket monkey's attack. It casts a spell if it arrives, and explodes if it is struck down by
/// anything but a whirl.
class RocketMoveSequence final : public MovementSequencer {
public:
  explicit RocketMoveSequence(Malpa& monkey);

  void Reset() override;

private:
  enum class Ending { Spell, Explosion, Nothing };

  void onBegin() override;
  void onHit(Hit& hit) override;
  void ThrowSpell() const;
  void explode() const;

  SpellBase* _spell = nullptr;
  Ending _ending = Ending::Spell;
};

} // namespace game
