/*
 * Looks up map coordinates for level buttons and their locks in one compiled-in table, so that a
 * level's two points sit side by side.
 */
#include "game/Constants/Positions.h"

#include "game/Constants/LevelTable.h"

namespace game::Positions {
namespace {

struct Row {
  base::Vec2 button{0};
  base::Vec2 lock{0};
};

constexpr LevelTable<Row> table{{
    {{167, 380}, {77, 84}},   // 1
    {{484, 364}, {75, 97}},   // 2
    {{554, 570}, {73, 87}},   // 3
    {{750, 536}, {75, 78}},   // 4
    {{849, 700}, {80, 112}},  // 5
    {{870, 138}, {76, 90}},   // 6
    {{960, 311}, {75, 116}},  // 7
    {{1166, 302}, {74, 87}},  // 8
    {{1298, 553}, {74, 83}},  // 9
    {{1574, 328}, {75, 80}},  // 10
    {{1699, 458}, {124, 75}}, // 11
    {{1928, 186}, {75, 87}},  // 12
    {{2042, 436}, {77, 74}},  // 13
    {{2180, 655}, {73, 95}},  // 14
    {{2352, 330}, {80, 82}},  // 15
    {{2420, 573}, {75, 75}},  // 16
    {{2694, 464}, {75, 75}},  // 17
}};

} // namespace

// The level comes first here but the chapter comes first in rowOf. Both are int, so the compiler
// would not notice a swap. For nr 1 and roz 0 the result is (484, 364).
base::Vec2 LevelButtonPosition(int nr, int roz) {
  return rowOf(table, roz, nr).button;
}

base::Vec2 LevelButtonDisabledPosition(int nr, int roz) {
  return rowOf(table, roz, nr).lock;
}

} // namespace game::Positions
