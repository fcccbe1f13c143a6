#pragma once

#include <cstdint>
#include <functional>

namespace runtime {

inline constexpr int framesPerSecond = 50;
inline constexpr int frameMilliseconds = 1000 / framesPerSecond;

/// Milliseconds from the start of the application to the start of the current frame. It stands
/// still within a frame, and moves by exactly `frameMilliseconds` while frames come on time.
std::int64_t milliseconds();

/// `Application` does this before each frame.
void advanceClock(std::int64_t elapsedMilliseconds);

/// Milliseconds since the epoch.
double wallClock();
/// An empty function brings the system's clock back.
void setWallClock(std::function<double()> source);

} // namespace runtime
