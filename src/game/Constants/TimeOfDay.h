#pragma once

#include <array>
#include <cstddef>

namespace game {

/// A "pora": day, afternoon or night. The numbers appear in stores and level data.
enum class TimeOfDay { MORNING, EVENING, NIGHT };

inline constexpr std::array timesOfDay{TimeOfDay::MORNING, TimeOfDay::EVENING, TimeOfDay::NIGHT};

/// For tables with an entry per time of day.
constexpr std::size_t indexOf(TimeOfDay pora) {
  return static_cast<std::size_t>(pora);
}

} // namespace game
