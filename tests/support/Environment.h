#pragma once

#include <cstdlib>
#include <string>

/// For the tests that can be made to run for longer than they do every day.
inline int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}
