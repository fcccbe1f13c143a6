/*
 * Opens the store that an object names and lets the object itself write or read its fields there,
 * so this code knows nothing of their contents.
 */
#include "game/Ustawienia/DataMenager.h"

namespace game {

DataMenager& DataMenager::Instance() {
  static DataMenager menager;
  return menager;
}

void DataMenager::saveItem(const SharedData& item) const {
  runtime::Store& store = runtime::openStore(item.DataName());
  item.saveData(store);
  store.flush();
}

void DataMenager::loadItem(SharedData& item) const {
  item.loadData(runtime::openStore(item.DataName()));
}

void DataMenager::delateItem(const SharedData& item) const {
  runtime::openStore(item.DataName()).clear();
}

std::string DataMenager::PrepareStringForName(std::string name) {
  for (const char forbidden : std::string_view("~%&\\;:'\",<>?#")) {
    // Each listed character is searched for once, so "a:b:c" becomes "ab:c".
    if (const auto position = name.find(forbidden); position != std::string::npos) {
      name.erase(position, 1);
    }
  }
  return name;
}

} // namespace game
