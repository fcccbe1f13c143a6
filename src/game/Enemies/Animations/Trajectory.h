#pragma once

#include "scene/Node.h"

namespace game {

/// The flight of something that a hit has thrown.
struct Trajectory {
  /// From `Hit::GetHitMoveVector`: y counts per frame, x and z per ten frames.
  base::Vec3 push;

  /// One frame.
  void move(scene::Node& object);
};

/// Scores a flight's `n`th label, counted from 1, above the flying object: 10, 20 and so on up
/// to 50.
void showFlightScore(const scene::Node& object, unsigned n, double scale = 1);

} // namespace game
