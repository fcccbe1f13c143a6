#pragma once

#include "game/PoziomyPackage/PoziomyVector.h"

#include <vector>

namespace game {

/// The chapter table: every level, with its enemies in world units and its stored progress.
class Data {
public:
  Data();

  /// By chapter.
  std::vector<PoziomyVector> Poziomy;
};

} // namespace game
