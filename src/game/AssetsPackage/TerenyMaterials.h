#pragma once

#include "base/Object.h"

#include <vector>

namespace game {

class Teren;

/// The reader of the levels table, which describes each level's terrain and ambience.
namespace TerenyMaterials {

inline constexpr const char* tablePath = "packaged/levels.xml";

/// A new, unloaded terrain for every level: by chapter, then level.
std::vector<std::vector<base::Ref<Teren>>> doMaterials();

} // namespace TerenyMaterials
} // namespace game
