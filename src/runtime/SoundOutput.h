#pragma once

#include "runtime/SoundFile.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace runtime {

/// What a voice tells its stream, which the sound device plays on a thread of its own.
struct SoundControls {
  std::atomic<double> volume = 1;
  std::atomic<double> pan = 0;
  std::atomic<bool> stopped = false;
};

/// Decodes and mixes what the voices play. It only follows them, and never reports back.
class SoundOutput {
public:
  SoundOutput() = default;
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// Has the sound device call `render` from now on. Throws if there is none.
  void startDevice();

  /// Plays `file` from where it stands, and `passes - 1` times more from its start.
  void add(SoundFile file, int passes, std::shared_ptr<const SoundControls> controls);
  void setVolume(double volume) { _volume = volume; }

  /// Interleaved stereo, within -1 to 1.
  void render(std::span<float> samples);

private:
  using Gains = std::array<float, 2>;

  struct Stream {
    SoundFile file;
    int passesLeft;
    std::shared_ptr<const SoundControls> controls;
    std::optional<Gains> gains; ///< those at the end of the last block
  };

  /// Adds a block of the stream to `block`; false once it has no more to give.
  bool mix(Stream& stream, std::span<float> block);
  void limit(std::span<float> block);

  std::mutex _arrivalsMutex;
  std::vector<Stream> _arrivals;
  std::atomic<double> _volume = 1;
  std::uint32_t _device = 0;

  // Used by `render` alone.
  std::vector<Stream> _streams;
  float _limiterGain = 1;
};

} // namespace runtime
