#pragma once

#include "game/Utils/SmartVarBase.h"

#include <string>

namespace game {

/// An observable unsigned number; the level's counters reach the HUD through these.
class SmartUint : public SmartVarBase {
public:
  unsigned Value() const { return _value; }
  /// Tells the listeners even when the value stays the same.
  void setValue(unsigned value);

  std::string toString(int radix = 10) const;

private:
  unsigned _value = 0;
};

} // namespace game
