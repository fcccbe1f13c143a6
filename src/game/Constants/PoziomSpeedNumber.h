#pragma once

/// How fast each level's enemies are.
namespace game::PoziomSpeedNumber {

/// The last level is a tenth faster. Levels and chapters count from 0.
constexpr double GetSpeedForPoziom(int nr, int roz) {
  return roz == 0 && nr == 16 ? 1.1 : 1;
}

} // namespace game::PoziomSpeedNumber
