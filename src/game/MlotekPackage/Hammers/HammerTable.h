#pragma once

#include "base/Object.h"

#include <vector>

namespace game {

class HammerBase;

inline constexpr unsigned hammerCount = 7;

/// Makes hammers 1 to 7, each with what its store says about it.
std::vector<base::Ref<HammerBase>> makeHammers();

} // namespace game
