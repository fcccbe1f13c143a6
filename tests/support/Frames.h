#pragma once

#include "base/Object.h"
#include "runtime/Application.h"

/// Runs the application's frames, for tests that start no game.
inline void runFrames(int count, int millisecondsEach = runtime::frameMilliseconds) {
  for (int i = 0; i < count; ++i) {
    runtime::Application::instance().step(millisecondsEach);
  }
}

/// Counts how often its callback has been called.
struct CallCounter : base::Object {
  base::Callback<> callback() { return {this, &CallCounter::count}; }
  void count() { ++calls; }

  int calls = 0;
};
