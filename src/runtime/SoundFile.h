#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace runtime {

/// An open MP3 file, read as stereo at the mixer's rate and without the encoder's padding.
class SoundFile {
public:
  /// Throws an error naming the file if it is missing or is no MP3.
  explicit SoundFile(std::filesystem::path file);

  /// Walks the whole file without decoding it. Throws if it is cut short or garbled.
  double measureMilliseconds();

  void seek(double milliseconds);

  /// Returns the number of samples written; fewer than were asked for means the end.
  std::size_t read(std::span<float> samples);

private:
  [[noreturn]] void fail(const char* reason) const;

  std::filesystem::path _file;
  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
};

} // namespace runtime
