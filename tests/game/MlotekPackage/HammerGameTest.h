/*
 * Prepares saves and drives the heroine's strikes for tests of hammers and hits. The constructor
 * writes a returning player's save, which ownEverything can replace as long as the game has not
 * started. The other helpers reach into live objects of the game, so they need it running.
 */
#pragma once

#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/World.h"
#include "support/GameTest.h"

namespace game {

/// The whole game, with short cuts to the heroine, her strikes and their hits.
class HammerGameTest : public GameTest {
protected:
  HammerGameTest() { drive::saves::returningPlayer(); }

  /// Before the game starts.
  static void ownEverything(unsigned hammer, unsigned strikeLevel) {
    drive::saves::everythingBought(hammer);
    // Each strike keeps its level in a store of its own, so all five have to be set.
    for (const std::string strike : {"Standard", "FORWARD", "WHIRL", "CENTRAL", "COMBO"}) {
      runtime::openStore("World.1." + strike + ".Hit").set("level", strikeLevel);
    }
  }

  static Inventory& inventory() { return *Inventory::instance(); }
  static const MlotekRig& rig() { return Mlotek::instance()->rig(); }

  static MlotekAtackBase& strike(BoomType type) {
    // The result is dereferenced unchecked, so the type must be among the buttons of the first
    // set.
    return **std::ranges::find(Inventory::atacks[0], type, &MlotekAtackBase::boomType);
  }

  void touch(BoomType type, runtime::TouchPhase phase) {
    const MlotekAtackBase& button = strike(type);
    // Aims at the middle of the button, converted to stage coordinates, so the touch follows the
    // button wherever it is laid out.
    game().touch(phase, 0, button.localToStage({button.width() / 2, button.height() / 2}));
  }

  /// Both halves arrive before the next frame.
  void tap(BoomType type) {
    touch(type, runtime::TouchPhase::Began);
    touch(type, runtime::TouchPhase::Ended);
  }

  void equip(unsigned hammer) {
    inventory().EquipHammer(hammer);
    game().frames(2);
  }
};

} // namespace game
