#pragma once

#include "game/MlotekPackage/Hits/StandardHit.h"

namespace game {

/// The ring of the central strike: always around the heroine, with a bonus for each level.
class CentralHit final : public StandardHit {
public:
  CentralHit(double sila, unsigned level, double percent);
};

} // namespace game
