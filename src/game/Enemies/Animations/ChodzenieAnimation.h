#pragma once

#include "game/Enemies/Animations/AnimationBase.h"

#include <optional>

namespace game {

class Malpa;

/// Hops along the path on foot.
class ChodzenieAnimation final : public AnimationBase {
public:
  explicit ChodzenieAnimation(Malpa& monkey) : _monkey(monkey) {}

  void Reset() override;

private:
  void onBegin() override;
  bool animate() override;
  void hop();

  Malpa& _monkey;
  /// The upward speed of the hop ("skok"); none between two hops.
  std::optional<double> _skokVec;
};

} // namespace game
