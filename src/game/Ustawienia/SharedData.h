#pragma once

#include "runtime/Store.h"

#include <string>

namespace game {

/// The contract of an object that lives in a local store of its own; see `DataMenager`.
class SharedData {
public:
  virtual ~SharedData() = default;

  virtual std::string DataName() const = 0;
  virtual void saveData(runtime::Store& store) const = 0;
  /// By convention one key is the sentinel: without it the store is new, and the object takes its
  /// defaults and saves them at once.
  virtual void loadData(const runtime::Store& store) = 0;
};

} // namespace game
