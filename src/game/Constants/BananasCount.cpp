/*
 * Supplies the number of bananas, the extra ones on offer and their prices from a compiled-in
 * table, one row per level. Groups left out of a row are zero, so such a level offers no extras.
 */
#include "game/Constants/BananasCount.h"

#include "game/Constants/LevelTable.h"

namespace game {
namespace {

/// Bananas, extra bananas and their prices; each for day, afternoon and night.
constexpr LevelTable<BananasCount> table{{
    {{8, 13, 12}},                           // 1
    {{10, 9, 11}},                           // 2
    {{7, 9, 4}, {0, 0, 2}, {0, 0, 20}},      // 3
    {{5, 5, 6}, {2, 2, 2}, {20, 20, 20}},    // 4
    {{6, 6, 6}, {2, 2, 2}, {25, 25, 25}},    // 5
    {{5, 5, 5}, {2, 2, 2}, {30, 30, 30}},    // 6
    {{0, 0, 5}},                             // 7
    {{5, 6, 5}, {2, 1, 2}, {40, 40, 40}},    // 8
    {{5, 4, 4}, {1, 2, 2}, {45, 45, 45}},    // 9
    {{3, 4, 3}, {3, 2, 3}, {50, 50, 50}},    // 10
    {{3, 3, 3}, {3, 2, 3}, {55, 55, 55}},    // 11
    {{2, 3, 2}, {3, 2, 3}, {60, 60, 60}},    // 12
    {{3, 2, 2}, {2, 2, 2}, {65, 65, 65}},    // 13
    {{3, 3, 4}, {2, 2, 1}, {70, 70, 70}},    // 14
    {{2, 3, 3}, {3, 2, 2}, {80, 80, 80}},    // 15
    {{0, 0, 4}},                             // 16
    {{2, 2, 2}, {3, 3, 3}, {100, 100, 100}}, // 17
}};

} // namespace

// For roz 0 and nr 2 this is the row marked 3: 7, 9 and 4 bananas, with two extras at 20 gold
// each, at night only.
BananasCount BananasCount::BanansCountForLevel(int roz, int nr) {
  return rowOf(table, roz, nr);
}

} // namespace game
