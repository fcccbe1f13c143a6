#pragma once

#include "game/Enemies/Malpa/MalpaSettings.h"

#include <string_view>
#include <vector>

namespace game {

/// The enemy records of a packaged level file, in the file's order; tools/levels/README.md gives
/// the format. A missing or malformed file, or a value out of range, throws a `base::FileError`
/// that names the file and the record, counted from 1.
std::vector<MalpaSettings> readLevelFile(std::string_view path);

} // namespace game
