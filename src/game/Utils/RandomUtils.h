#pragma once

/// Choices made from a random number.
namespace game::RandomUtils {

/// Whether `random` lies in [min, max).
constexpr bool isInBounds(double min, double max, double random) {
  return min <= random && random < max;
}

} // namespace game::RandomUtils
