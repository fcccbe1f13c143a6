/*
 * Helpers for checking how code fails: by the message of a thrown error or by its warnings.
 */
#pragma once

#include "base/Error.h"

#include <gmock/gmock.h>

#include <sstream>

// Matches a callable that throws base::Error with `text` anywhere in its message.
inline auto failsWith(const std::string& text) {
  return testing::ThrowsMessage<base::Error>(testing::HasSubstr(text));
}

/// The lines that `action` writes on standard error.
template <class Action> std::vector<std::string> warningsOf(Action action) {
  testing::internal::CaptureStderr();
  action();
  std::istringstream text(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    lines.push_back(line);
  }
  return lines;
}
