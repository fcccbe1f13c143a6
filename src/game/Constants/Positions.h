#pragma once

#include "base/Math.h"

/// Where the levels lie on the map.
/// Levels and chapters count from 0; an unknown level is at the origin.
namespace game::Positions {

/// In the map's picture.
base::Vec2 LevelButtonPosition(int nr, int roz);
/// The centre of the lock, in the level's button.
base::Vec2 LevelButtonDisabledPosition(int nr, int roz);

} // namespace game::Positions
