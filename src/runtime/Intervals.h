#pragma once

#include "base/Callback.h"

/// Repeating timers on the runtime's clock. They know nothing of the game's pause, fire between
/// frames, at most once a frame, and end with their callback's object.
namespace runtime {

/// Returns the timer's handle, never 0.
int setInterval(base::Callback<> onTick, int periodMilliseconds);
void clearInterval(int handle);

/// Fires the timers that are due. `Application` does so before each frame.
void runIntervals();

} // namespace runtime
