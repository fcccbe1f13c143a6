/*
 * Finds where a tile belongs by searching a table laid out like the picture, row by row from the
 * top.
 */
#include "game/MainMenu/Bonus/Bonus1TileMap.h"

#include <algorithm>
#include <array>

namespace game::Bonus1TileMap {
namespace {

// clang-format off
/// The number of the file that each cell shows.
constexpr std::array<int, tileCount> fileOfCell{
     15,  17,  19,  21,  23,  25,  27,  29,  31,  30,  28,  26,  24,  22,  20,  18,  16,
     13,  45,  47,  49,  51,  53,  55,  57,  58,  56,  54,  52,  50,  48,  46,  44,  14,
     11,  43,  69,  71,  73,  75,  77,  79,  81,  80,  78,  76,  74,  72,  70,  42,  12,
      9,  41,  67,  91,  93,  95,  97,  99, 100,  98,  96,  94,  92,  90,  68,  40,  10,
      7,  39,  65,  89, 107, 109, 111, 113, 115, 114, 112, 110, 108,  88,  66,  38,   8,
      5,  37,  63,  87, 105, 130, 135, 133, 131, 132, 136, 134, 106,  86,  64,  36,   6,
      3,  35,  61,  85, 103, 128, 126, 124, 123, 125, 127, 129, 104,  84,  62,  34,   4,
      1,  33,  59,  83, 101, 117, 119, 121, 122, 120, 118, 116, 102,  82,  60,  32,   2,
};
// clang-format on

} // namespace

// Tile 0 is file 1, found in cell 119: column 119 % 17 = 0, row 119 / 17 = 7, so pixel (0, 448).
// `tile` must be from 0 to 135; another number is not found and gives (0, 512), just below the
// picture. The table must hold each file number once.
glm::ivec2 getPosition(int tile) {
  const auto cell = static_cast<int>(std::ranges::find(fileOfCell, tile + 1) - fileOfCell.begin());
  return glm::ivec2(cell % columns, cell / columns) * world1TileBounds;
}

} // namespace game::Bonus1TileMap
