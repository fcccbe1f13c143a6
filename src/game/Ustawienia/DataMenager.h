#pragma once

#include "game/Ustawienia/SharedData.h"

namespace game {

/// Moves persisted objects to and from their stores.
///
/// Saves that belong together (a payment and what it buys) go inside a `runtime::FlushGroup`, which
/// makes them one transaction.
class DataMenager {
public:
  static DataMenager& Instance();

  /// Writes the whole record and flushes it. A failure is reported and made up for later.
  void saveItem(const SharedData& item) const;
  void loadItem(SharedData& item) const;
  /// Empties the store; the object stays as it is.
  void delateItem(const SharedData& item) const;

  /// Drops the first occurrence of each character that a store's name should not hold.
  static std::string PrepareStringForName(std::string name);
};

} // namespace game
