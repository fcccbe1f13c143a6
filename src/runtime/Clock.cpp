/*
 * Keeps a frame clock that moves only when `advanceClock` adds to it, and a wall clock that reads
 * the system's time unless a replacement function has been set.
 */
#include "runtime/Clock.h"

#include <chrono>

namespace runtime {
namespace {

std::int64_t now = 0;
std::function<double()> wallClockSource;

} // namespace

std::int64_t milliseconds() {
  return now;
}

void advanceClock(std::int64_t elapsedMilliseconds) {
  now += elapsedMilliseconds;
}

double wallClock() {
  if (wallClockSource) {
    return wallClockSource();
  }
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

void setWallClock(std::function<double()> source) {
  wallClockSource = std::move(source);
}

} // namespace runtime
