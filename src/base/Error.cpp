/*
 * Puts together the text of file errors and prints warnings.
 */
#include "base/Error.h"

#include <algorithm>
#include <cstdio>

namespace base {

FileError::FileError(std::string_view path, std::string_view reason)
    : Error(std::string(path).append(": ").append(reason)) {}

void warn(std::string_view text) {
  std::string line(text);
  // A line break inside the text would split one warning into several lines.
  std::ranges::replace(line, '\n', ' ');
  std::fprintf(stderr, "quorvex: %s\n", line.c_str());
}

} // namespace base
