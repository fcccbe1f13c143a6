#pragma once

#include "game/Enemies/Animations/MovementSequencer.h"

namespace game {

/// A plain monkey's walk ("chodzenie"). Any hit kills it.
class StandardChodzenie final : public MovementSequencer {
public:
  explicit StandardChodzenie(Malpa& monkey) : MovementSequencer(monkey) {}

private:
  void onBegin() override { walk(); }
};

} // namespace game
