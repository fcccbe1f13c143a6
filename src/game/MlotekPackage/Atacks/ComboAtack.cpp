/*
 * Sets the power from the strike's level, then queues four blows and a return. Each blow makes its
 * hit as its move completes, and the end of the return finishes the strike.
 */
#include "game/MlotekPackage/Atacks/ComboAtack.h"

#include "game/MlotekPackage/Mlotek.h"

namespace game {
namespace {

constexpr std::array<int, highestStrikeLevel> powerByLevel{50, 53, 56, 60};

} // namespace

void ComboAtack::animateAtak() {
  // Levels start at 1, the table at 0: level 3 reads entry 2, a power of 56.
  sila = powerByLevel[Level() - 1];
  const base::Callback<> behind(this, &ComboAtack::BoomBack);
  const base::Callback<> inFront(this, &ComboAtack::BoomFront);
  Mlotek::playMoves({{mlotek.CreateAnimMlotAtackBack(), behind},
                     {mlotek.CreateAnimMlotAtackFront(), inFront},
                     {mlotek.CreateAnimMlotAtackBack(), behind},
                     {mlotek.CreateAnimMlotAtackFront(), inFront},
                     {mlotek.CreateAnimMlotPowrot(sila), {this, &ComboAtack::atakEnded}}});
}

} // namespace game
