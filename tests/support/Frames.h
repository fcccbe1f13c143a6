#pragma once

#include "base/Object.h"
#include "runtime/Application.h"

#include <string>
#include <vector>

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

/// Writes its name into a list shared with other listeners when its callback is called, so that a
/// test can see the order of the calls. Its callback is the same each time it is asked for.
struct Listener : base::Object {
  Listener(std::vector<std::string>& log, std::string name) : log(&log), name(std::move(name)) {}

  base::Callback<> callback() { return {this, &Listener::call}; }
  void call() { log->push_back(name); }

  std::vector<std::string>* log;
  std::string name;
};
