#pragma once

#include "base/Object.h"

namespace game {

class DodatkiPoziomu;

/// Knows the scenery file of each level.
class OpcjePoziomow {
public:
  /// A new loader for that level's scenery. Chapters and levels count from 0.
  static base::Ref<DodatkiPoziomu> Get(int roz, int nr);
};

} // namespace game
