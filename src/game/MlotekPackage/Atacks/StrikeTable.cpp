/*
 * Holds the fixed facts of the strikes in one constant table, looked up by kind. A row's place is
 * its key, so the rows must keep the order of BoomType; the closing 0 in each price list marks the
 * highest level, which has no next.
 */
#include "game/MlotekPackage/Atacks/StrikeTable.h"

#include "game/Ustawienia/DataNames.h"

namespace game {
namespace {

using namespace DataNames;

// In the order of `BoomType`.
// clang-format off
constexpr std::array<StrikeFacts, 5> strikes{{
    {STANDARD_HIT, "standard", "standard", ' ',    0, { 100,  300,  700, 0},  0, 0,
     "Upgrades : bigger range."},
    {FORWARD_HIT,  "forward",  "forward",  '1',  500, { 400,  700, 1200, 0},  0, 2,
     "Upgrades : bigger range and faster."},
    {WHIRL_HIT,    "twirl",    "twirl",    '4', 2500, {2600, 3600, 4800, 0}, 15, 0,
     "Upgrades : bigger range and longer whirl duration."},
    {CENTRAL_HIT,  "center",   "central",  '3', 1500, {1300, 1900, 2600, 0},  7, 0,
     "Upgrades : bigger range."},
    {COMBO_HIT,    "combo",    "combo",    '2', 1000, {1000, 1600, 2200, 0},  6, 1,
     "Upgrades : bigger range for every hit in the combo."},
}};
// clang-format on

} // namespace

// BoomType starts at 1, so COMBO_BOOM, 5, reads row 4.
const StrikeFacts& factsOf(BoomType type) {
  return strikes[static_cast<std::size_t>(type) - 1];
}

} // namespace game
