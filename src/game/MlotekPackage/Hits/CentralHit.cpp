#include "game/MlotekPackage/Hits/CentralHit.h"

#include <array>

namespace game {
namespace {

/// Just off the origin, so that the ring has something to face.
constexpr base::Vec3 centre(0.1);

double bonusAt(unsigned level) {
  constexpr std::array bonuses{0, 25, 35, 45, 60};
  return level < bonuses.size() ? bonuses[level] : 0;
}

} // namespace

CentralHit::CentralHit(double sila, unsigned level, double percent)
    : StandardHit(base::toInt(sila + bonusAt(level)), centre, 1, percent) {}

} // namespace game
