#pragma once

#include <glm/vec2.hpp>

/// How the first world's bonus picture is cut, and the order of its tiles: from the outside in.
namespace game::Bonus1TileMap {

inline constexpr int columns = 17;
inline constexpr int rows = 8;
inline constexpr int tileCount = columns * rows;
/// In pixels.
inline constexpr glm::ivec2 world1TileBounds{60, 64};

/// The top left pixel of a tile. Tiles count from 0, and their files from 1.
glm::ivec2 getPosition(int tile);

} // namespace game::Bonus1TileMap
