#pragma once

#include "base/Signal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace runtime {

class SoundOutput;
struct SoundControls;

/// One playback of a sound. Its position and its end follow the runtime's clock, not the sound
/// device, so they are the same with a device and without one.
class Voice {
public:
  Voice(std::string path, double lengthMs, double startMs, int passes);

  /// Sent between frames when the last pass has ended; never after `stop`.
  base::Signal<> completed;

  const std::string& path() const { return _path; }
  bool playing() const { return _playing; }
  /// Milliseconds into the current pass. It stays where it was when the voice stopped.
  double position() const;

  double volume() const;
  /// May exceed 1: the mix is limited, never wrapped.
  void setVolume(double volume);
  double pan() const;
  /// -1 is left, 1 is right.
  void setPan(double pan);

  void stop();

private:
  friend class Mixer;

  void end();
  double playedMs() const;
  bool finished() const { return playedMs() >= _lengthMs * _passes; }

  std::string _path;
  double _lengthMs;
  double _startMs;
  int _passes;
  std::int64_t _startedAt;
  std::int64_t _stoppedAt = 0;
  bool _playing = true;
  std::shared_ptr<SoundControls> _controls;
};

/// Plays packaged MP3 files. Nothing is decoded until there is an output.
class Mixer {
public:
  static constexpr int sampleRate = 44100;

  static Mixer& instance();
  ~Mixer();

  /// Starts `startMs` into the first of `loops` gapless passes (0 and 1 both mean one). The mixer
  /// holds the voice while it plays. Throws an error naming a missing or damaged file.
  std::shared_ptr<Voice> play(const std::string& path, double startMs = 0, int loops = 0,
                              double volume = 1, double pan = 0);
  void stopAll();

  double globalVolume() const { return _globalVolume; }
  void setGlobalVolume(double volume);

  /// The paths of the voices now playing, oldest first.
  std::vector<std::string> playingPaths() const;

  /// Sends later voices to the sound device. Without a device it reports so and stays silent.
  void openDevice();
  /// Sends later voices to `render` instead.
  void openBuffer();
  /// Mixes the next stretch of sound, as interleaved stereo. Needs `openBuffer`.
  void render(std::span<float> samples);
  void closeOutput();

  /// Sends the completions that are due. `Application` does so before each frame.
  void deliverCompletions();

private:
  Mixer();
  double lengthOf(const std::string& path);

  std::vector<std::shared_ptr<Voice>> _voices;
  std::map<std::string, double> _lengths;
  double _globalVolume = 1;
  std::unique_ptr<SoundOutput> _output;
};

} // namespace runtime
