#pragma once

#include "game/Enemies/Animations/MovementSequencer.h"

namespace game {

/// A gorilla's walk. Only a smash or a whirl kills it; every other hit knocks it back.
class ChodzenieGoryla final : public MovementSequencer {
public:
  explicit ChodzenieGoryla(Malpa& gorilla) : MovementSequencer(gorilla) {}

private:
  void onBegin() override { walk(); }
  void onHit(Hit& hit) override;
};

} // namespace game
