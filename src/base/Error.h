#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// Something the game cannot go on from. Only the entry point catches it, to print its text.
class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A file that is missing or damaged. Reads "PATH: REASON".
class FileError : public Error {
public:
  FileError(std::string_view path, std::string_view reason);
};

/// Writes one line to standard error.
void warn(std::string_view text);

} // namespace base
