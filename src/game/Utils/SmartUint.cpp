/*
 * Stores the number before signalling, so a listener that reads it back gets the new value.
 */
#include "game/Utils/SmartUint.h"

#include <array>
#include <charconv>
#include <limits>

namespace game {

void SmartUint::setValue(unsigned value) {
  _value = value;
  valueChanged();
}

std::string SmartUint::toString(int radix) const {
  // Radix 2 is the longest case: one character per bit.
  std::array<char, std::numeric_limits<unsigned>::digits> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), _value, radix).ptr;
  return {digits.data(), end};
}

} // namespace game
