/*
 * Keeps the gold amount, tells listeners when it changes and stores it through the data manager.
 * Additions may stay in memory until a later save, while rewards and purchases are saved at once.
 */
#include "game/Ustawienia/Gold.h"

#include "game/Products/GameProductBase.h"
#include "game/Ustawienia/DataMenager.h"
#include "game/Ustawienia/DataNames.h"

#include <algorithm>
#include <limits>

namespace game {

Gold& Gold::instance() {
  static Gold wallet;
  // Loading tells the listeners, which may ask for the wallet again.
  if (static bool loaded = false; !loaded) {
    // Set before loading, so that a listener's nested call gets the wallet instead of loading it
    // again.
    loaded = true;
    DataMenager::Instance().loadItem(wallet);
  }
  return wallet;
}

void Gold::AddGold(unsigned gold, bool saveChanges) {
  // The sum stops at the largest unsigned value: with room for 5, adding 20 adds 5.
  _gold += std::min(gold, std::numeric_limits<unsigned>::max() - _gold);
  goldChanged();
  if (saveChanges) {
    SaveChanges();
  }
}

void Gold::AddGoldFromReward(unsigned gold) {
  _coinSound.playInstead("/music/inne/coins/get.mp3");
  AddGold(gold, true);
}

bool Gold::Buy(const GameProductBase& product) {
  if (_gold < product.Cena()) {
    return false;
  }
  _gold -= product.Cena();
  _purchaseSound.playInstead("/music/inne/coins/buy.mp3", 0.5);
  goldChanged();
  SaveChanges();
  return true;
}

void Gold::SaveChanges() const {
  DataMenager::Instance().saveItem(*this);
}

void Gold::UndoChanges() {
  // Reloading discards whatever was added since the last save.
  DataMenager::Instance().loadItem(*this);
}

std::string Gold::DataName() const {
  return DataNames::USER_GOLD;
}

void Gold::saveData(runtime::Store& store) const {
  store.set("userGold", _gold);
}

void Gold::loadData(const runtime::Store& store) {
  _gold = store.getUnsigned("userGold");
  if (store.has("userGold")) {
    goldChanged();
  } else {
    SaveChanges();
  }
}

} // namespace game
