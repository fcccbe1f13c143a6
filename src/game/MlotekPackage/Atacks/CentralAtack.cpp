/*
 * A single jump carries both callbacks: BoomFront goes into the jump itself, atakEnded follows it.
 */
#include "game/MlotekPackage/Atacks/CentralAtack.h"

#include "game/MlotekPackage/Mlotek.h"

namespace game {

void CentralAtack::animateAtak() {
  Mlotek::playMoves(
      {{mlotek.CreateJump({this, &CentralAtack::BoomFront}), {this, &CentralAtack::atakEnded}}});
}

} // namespace game
