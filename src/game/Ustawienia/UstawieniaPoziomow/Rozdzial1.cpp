#include "game/Ustawienia/UstawieniaPoziomow/Rozdzial1.h"

#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/Ustawienia/UstawieniaPoziomow/LevelFile.h"

#include <array>
#include <optional>
#include <string>

namespace game {
namespace {

/// A level's place in the unlock graph. Levels count from 1 here, as on the map.
struct Links {
  int level;
  std::optional<int> previous;
  std::optional<int> next;
  /// Stars to collect on the previous level.
  unsigned stars;
};

constexpr auto none = std::nullopt;

// 5, 7 and 16 are side levels: no level leads on to them, and they lead nowhere.
constexpr std::array<Links, Rozdzial1::levels> unlockGraph{{
    {1, none, 2, 3},
    {2, 1, 3, 3},
    {3, 2, 4, 3},
    {4, 3, 6, 3},
    {5, 4, none, 3},
    {6, 4, 8, 3},
    {7, 6, none, 3},
    {8, 6, 9, 4},
    {9, 8, 10, 4},
    {10, 9, 11, 4},
    {11, 10, 12, 4},
    {12, 11, 13, 4},
    {13, 12, 14, 4},
    {14, 13, 15, 4},
    {15, 14, 17, 5},
    {16, 15, none, 5},
    {17, 15, none, 5},
}};

std::string fileOf(int level) {
  return (level < 10 ? "levels/level0" : "levels/level") + std::to_string(level) + ".json";
}

} // namespace

Rozdzial1::Rozdzial1(int nr, PoziomyVector& poziomy) {
  for (int level = 1; level <= levels; ++level) {
    poziomy.push(base::make<MemPoziom>(readLevelFile(fileOf(level))));
  }
  // Links point forward too, so every level has to exist first.
  const auto find = [&](std::optional<int> level) {
    return level ? &poziomy.Get(*level - 1) : nullptr;
  };
  for (const auto& [level, previous, next, stars] : unlockGraph) {
    find(level)->SetConsts(level - 1, nr, find(previous), find(next), stars);
  }
}

} // namespace game
