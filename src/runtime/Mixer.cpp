/*
 * Keeps the list of voices, times them by the runtime's clock and hands their sound to an output
 * if one is open. `play` passes the voice's `_controls` to the output along with the file, and
 * later changes of volume, pan and stopping are written there. A stopped voice stays in the list
 * until `deliverCompletions` clears it out.
 */
#include "runtime/Mixer.h"

#include "base/Error.h"
#include "runtime/Clock.h"
#include "runtime/Files.h"
#include "runtime/SoundOutput.h"

#include <algorithm>
#include <cmath>

namespace runtime {

Voice::Voice(std::string path, double lengthMs, double startMs, int passes)
    : _path(std::move(path)), _lengthMs(lengthMs), _startMs(startMs), _passes(passes),
      _startedAt(milliseconds()), _controls(std::make_shared<SoundControls>()) {}

double Voice::playedMs() const {
  return _startMs + static_cast<double>((_playing ? milliseconds() : _stoppedAt) - _startedAt);
}

// Take a 1000 ms file started at 250 for 3 passes: after 1900 ms `playedMs` is 2150 and the
// position 150. It finishes after 2750 ms, at 3000 played, and then reports the full length where
// `fmod` would give 0. A file of zero length counts as finished from the start, which keeps `fmod`
// from a zero divisor.
double Voice::position() const {
  return finished() ? _lengthMs : std::fmod(playedMs(), _lengthMs);
}

double Voice::volume() const {
  return _controls->volume;
}

void Voice::setVolume(double volume) {
  // Written as a comparison so that NaN becomes 0 as well as a negative volume.
  _controls->volume = volume > 0 ? volume : 0;
}

double Voice::pan() const {
  return _controls->pan;
}

void Voice::setPan(double pan) {
  _controls->pan = std::clamp(pan, -1.0, 1.0);
}

void Voice::stop() {
  // A voice that has completed is left to ring out: the device runs a little behind the clock.
  if (_playing) {
    _controls->stopped = true;
    end();
  }
}

void Voice::end() {
  _playing = false;
  _stoppedAt = milliseconds();
}

Mixer& Mixer::instance() {
  static Mixer mixer;
  return mixer;
}

Mixer::Mixer() = default;

// Defined here because destroying `_output` needs the complete `SoundOutput`, which the header
// only declares.
Mixer::~Mixer() = default;

double Mixer::lengthOf(const std::string& path) {
  auto known = _lengths.find(path);
  if (known == _lengths.end()) {
    // Each path is measured once. If that throws, nothing is stored, and the next call tries
    // again.
    known = _lengths.emplace(path, SoundFile(packagedFile(path)).measureMilliseconds()).first;
  }
  return known->second;
}

std::shared_ptr<Voice> Mixer::play(const std::string& path, double startMs, int loops,
                                   double volume, double pan) {
  // Comes first, so a file that cannot be measured throws even when there is no output.
  const double length = lengthOf(path);
  const double start = std::clamp(startMs, 0.0, length);
  const int passes = std::max(loops, 1);
  auto voice = std::make_shared<Voice>(path, length, start, passes);
  voice->setVolume(volume);
  voice->setPan(pan);
  if (_output) {
    SoundFile file(packagedFile(path));
    file.seek(start);
    _output->add(std::move(file), passes, voice->_controls);
  }
  _voices.push_back(voice);
  return voice;
}

void Mixer::stopAll() {
  for (const auto& voice : _voices) {
    voice->stop();
  }
}

void Mixer::setGlobalVolume(double volume) {
  _globalVolume = volume > 0 ? volume : 0;
  if (_output) {
    _output->setVolume(_globalVolume);
  }
}

std::vector<std::string> Mixer::playingPaths() const {
  std::vector<std::string> paths;
  for (const auto& voice : _voices) {
    if (voice->playing()) {
      paths.push_back(voice->path());
    }
  }
  return paths;
}

void Mixer::openDevice() {
  openBuffer();
  try {
    _output->startDevice();
  } catch (const base::Error& error) {
    closeOutput();
    base::warn(std::string("there is no sound device, so the game is silent (") + error.what() +
               ")");
  }
}

void Mixer::openBuffer() {
  _output = std::make_unique<SoundOutput>();
  _output->setVolume(_globalVolume);
}

void Mixer::render(std::span<float> samples) {
  _output->render(samples);
}

void Mixer::closeOutput() {
  _output.reset();
}

void Mixer::deliverCompletions() {
  // Listeners start and stop voices; those they start wait for the next frame.
  const std::size_t count = _voices.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Voice& voice = *_voices[i]; voice.playing() && voice.finished()) {
      // Ended before the listeners are told, so they see a voice that no longer plays, and a
      // `stop` from them does nothing.
      voice.end();
      voice.completed.dispatch();
    }
  }
  std::erase_if(_voices, [](const auto& voice) { return !voice->playing(); });
}

} // namespace runtime
