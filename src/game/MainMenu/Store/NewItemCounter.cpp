/*
 * Loads one flag when it is made, and saves it again whenever a tab of the store is opened.
 */
#include "game/MainMenu/Store/NewItemCounter.h"

#include "game/Ustawienia/DataMenager.h"

namespace game {

NewItemCounter::NewItemCounter() {
  DataMenager::Instance().loadItem(*this);
}

void NewItemCounter::HammersShown() {
  _hammer7Shown = true;
  DataMenager::Instance().saveItem(*this);
}

void NewItemCounter::StrikesShown() const {
  // Nothing is kept about strikes, so this saves the flag unchanged.
  DataMenager::Instance().saveItem(*this);
}

std::string NewItemCounter::DataName() const {
  return "gameProductsNewItemsCounter";
}

void NewItemCounter::saveData(runtime::Store& store) const {
  store.set("hammer7Shown", _hammer7Shown);
}

void NewItemCounter::loadData(const runtime::Store& store) {
  // The key must match the one in saveData.
  _hammer7Shown = store.getBool("hammer7Shown");
}

} // namespace game
