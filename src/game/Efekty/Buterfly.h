#pragma once

#include "scene/Mesh.h"

namespace game {

/// A butterfly that flutters from one random point over the terrain to the next.
class Buterfly final : public scene::Node {
public:
  /// Starts anywhere over the world's terrain. `wing` shows the right wing, hinged on its left.
  explicit Buterfly(const base::Ref<scene::Material>& wing);

  /// Once a game frame.
  void update();

private:
  void choseNextPosition();
  void animateMove();
  void animateWins();

  base::Ref<scene::Mesh> _leftWing;
  base::Ref<scene::Mesh> _rightWing;
  base::Vec3 _nextPoint{0};
  base::Vec3 _moveVec{0};
  /// Seen from above, the next point counts as reached within this distance.
  double _minDist = 0;
  bool _upWings = true;
};

} // namespace game
