#pragma once

#include <array>
#include <cstddef>

namespace game {

/// A "pora": day, afternoon ("zachod") or night. The numbers appear in stores and level data.
enum class TimeOfDay { DZIEN, ZACHOD, NOC };

inline constexpr std::array timesOfDay{TimeOfDay::DZIEN, TimeOfDay::ZACHOD, TimeOfDay::NOC};

/// For tables with an entry per time of day.
constexpr std::size_t indexOf(TimeOfDay pora) {
  return static_cast<std::size_t>(pora);
}

} // namespace game
