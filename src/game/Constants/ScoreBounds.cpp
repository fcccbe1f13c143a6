/*
 * Builds a level's star thresholds from a table that stores just the second and third bound for
 * each time of day. The first bound is the same everywhere and is added when a row is expanded.
 */
#include "game/Constants/ScoreBounds.h"

#include "game/Constants/LevelTable.h"

namespace game {
namespace {

/// Any result above 0 earns the first star.
struct Bounds {
  double twoStars;
  double threeStars;

  // The first level by day becomes {0, 7338, 10665}, so a result of 8000 lies between the second
  // and third bounds.
  StarScores all() const { return {0, twoStars, threeStars}; }
};

struct Row {
  Bounds day;
  Bounds afternoon;
  Bounds night;
};

constexpr LevelTable<Row> table{{
    {{7338, 10665}, {13015, 18756}, {12137, 17345}},  // 1
    {{11241, 15918}, {10942, 15382}, {13727, 19157}}, // 2
    {{10454, 14462}, {15026, 20608}, {7289, 9928}},   // 3
    {{9725, 13154}, {8412, 11284}, {12042, 16020}},   // 4
    {{12102, 15994}, {12866, 16891}, {11885, 15480}}, // 5
    {{12327, 15929}, {10616, 13632}, {10778, 13753}}, // 6
    {{0, 0}, {0, 0}, {2900, 3200}},                   // 7
    {{12001, 14993}, {13726, 17046}, {14979, 18467}}, // 8
    {{17498, 21417}, {13026, 15852}, {12238, 14807}}, // 9
    {{12219, 14682}, {13239, 15798}, {12058, 14310}}, // 10
    {{10047, 11858}, {14493, 16990}, {12904, 15028}}, // 11
    {{11829, 13709}, {17591, 20270}, {13957, 15980}}, // 12
    {{15053, 17126}, {14061, 15916}, {11978, 13490}}, // 13
    {{16279, 18221}, {19420, 21603}, {24974, 27646}}, // 14
    {{15813, 17420}, {17189, 18824}, {18762, 20425}}, // 15
    {{0, 0}, {0, 0}, {21479, 23165}},                 // 16
    {{22987, 24649}, {27180, 29580}, {22736, 24132}}, // 17
}};

} // namespace

// The three sets must stay in the order of TimeOfDay, since the array is indexed by it. An unknown
// level gives an empty row, and so does a time of day entered as {0, 0}: their bounds are all 0.
ScoreBounds ScoreBounds::ScoreBoundsForLevel(int roz, int nr) {
  const Row row = rowOf(table, roz, nr);
  return {{row.day.all(), row.afternoon.all(), row.night.all()}};
}

} // namespace game
