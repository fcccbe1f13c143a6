/*
 * Keeps repeating timers in a map ordered by handle, so those due in one pass fire in the order
 * they were set.
 */
#include "runtime/Intervals.h"

#include "runtime/Clock.h"

#include <map>

namespace runtime {
namespace {

struct Interval {
  base::Callback<> onTick;
  int period;
  std::int64_t due;
};

std::map<int, Interval> intervals;
int lastHandle = 0;

} // namespace

int setInterval(base::Callback<> onTick, int periodMilliseconds) {
  intervals[++lastHandle] = {std::move(onTick), periodMilliseconds,
                             milliseconds() + periodMilliseconds};
  return lastHandle;
}

void clearInterval(int handle) {
  intervals.erase(handle);
}

void runIntervals() {
  std::erase_if(intervals, [](const auto& entry) { return !entry.second.onTick; });
  // Timers set during this pass get larger handles and wait for the next pass.
  const int newest = lastHandle;
  // A tick may set and clear timers, so each step looks the next one up afresh.
  for (auto next = intervals.begin(); next != intervals.end() && next->first <= newest;) {
    const int handle = next->first;
    if (Interval& interval = next->second; interval.due <= milliseconds()) {
      // Counted from now, not from the missed time: a 100 ms timer reached 350 ms late fires once,
      // then waits another 100 ms.
      interval.due = milliseconds() + interval.period;
      interval.onTick();
    }
    next = intervals.upper_bound(handle);
  }
}

} // namespace runtime
