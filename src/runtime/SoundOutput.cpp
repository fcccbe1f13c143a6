/*
 * Mixes MP3 streams into one float stereo signal on SDL's audio thread. `add` leaves a stream in a
 * list under a mutex; `render` takes the list over, then works block by block: each stream is
 * decoded and added with its gains, finished ones are dropped, and the limiter brings the sum into
 * range. Volume, pan and stop reach a running stream through atomics, so the mixing itself holds
 * no lock.
 */
#include "runtime/SoundOutput.h"

#include "base/Error.h"
#include "runtime/Mixer.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr std::size_t channels = 2;
constexpr int deviceFrames = 1024;
/// A change of volume, or a stop, is spread over one block (6 ms) so that it does not click.
constexpr std::size_t blockSamples = 256 * channels;
/// The limiter takes hold at once and lets go over about a tenth of a second.
constexpr float limiterRelease = 10.0F / Mixer::sampleRate;

/// The sound libraries under SDL explain a missing card at length; one line of ours is enough.
class QuietStandardError {
public:
  // The duplicate descriptor is what lets the destructor put standard error back. Until then the
  // whole process is silenced, other threads included.
  QuietStandardError() : _saved(dup(STDERR_FILENO)) {
    if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
      dup2(sink, STDERR_FILENO);
      close(sink);
    }
  }
  ~QuietStandardError() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
  int _saved;
};

} // namespace

SoundOutput::~SoundOutput() {
  if (_device != 0) {
    // Closing waits for a running callback, so `render` is done with the members before they are
    // destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SoundOutput::startDevice() {
  SDL_AudioSpec format{};
  format.freq = Mixer::sampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = channels;
  format.samples = deviceFrames;
  format.userdata = this;
  format.callback = [](void* self, Uint8* bytes, int size) {
    static_cast<SoundOutput*>(self)->render(
        {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
  };
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw base::Error(SDL_GetError());
  }
  // With no format changes allowed, SDL converts for the card itself, and the callback can count
  // on float stereo.
  _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (_device == 0) {
    // Copied first, because shutting down may overwrite SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw base::Error(reason);
  }
  SDL_PauseAudioDevice(_device, 0);
}

void SoundOutput::add(SoundFile file, int passes, std::shared_ptr<const SoundControls> controls) {
  const std::scoped_lock lock(_arrivalsMutex);
  _arrivals.push_back({std::move(file), passes, std::move(controls), std::nullopt});
}

void SoundOutput::render(std::span<float> samples) {
  {
    const std::scoped_lock lock(_arrivalsMutex);
    std::ranges::move(_arrivals, std::back_inserter(_streams));
    _arrivals.clear();
  }
  std::ranges::fill(samples, 0.0F);
  while (samples.size() >= channels) {
    // A request for 2048 floats makes four blocks of 512. Rounding down keeps left and right
    // paired.
    const auto block = samples.first(std::min(blockSamples, samples.size() / channels * channels));
    for (Stream& stream : _streams) {
      if (!mix(stream, block)) {
        stream.passesLeft = 0;
      }
    }
    std::erase_if(_streams, [](const Stream& stream) { return stream.passesLeft == 0; });
    limit(block);
    samples = samples.subspan(block.size());
  }
}

bool SoundOutput::mix(Stream& stream, std::span<float> block) {
  std::array<float, blockSamples> buffer{};
  const auto decoded = std::span(buffer).first(block.size());
  std::size_t filled = stream.file.read(decoded);
  // A pass that ends inside the block runs straight on into the next. On the last pass the count
  // drops to 0 and the rest of the block gets nothing from this stream.
  while (filled < decoded.size() && --stream.passesLeft > 0) {
    stream.file.seek(0);
    const std::size_t more = stream.file.read(decoded.subspan(filled));
    if (more == 0) {
      break;
    }
    filled += more;
  }

  const bool stopped = stream.controls->stopped;
  const double volume = stopped ? 0 : stream.controls->volume * _volume;
  const double pan = stream.controls->pan;
  // Panning only lowers the far side: at 0.5, left gets half the volume and right all of it.
  const Gains to{static_cast<float>(volume * std::min(1 - pan, 1.0)),
                 static_cast<float>(volume * std::min(1 + pan, 1.0))};
  // A new stream has no earlier gains, so it starts at its volume without a fade.
  const Gains from = stream.gains.value_or(to);
  stream.gains = to;
  for (std::size_t i = 0; i < filled; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(block.size());
    block[i] += decoded[i] * std::lerp(from[i % channels], to[i % channels], along);
  }
  return !stopped && filled == decoded.size();
}

void SoundOutput::limit(std::span<float> block) {
  for (std::size_t i = 0; i < block.size(); i += channels) {
    const float peak = std::max({std::abs(block[i]), std::abs(block[i + 1]), 1.0F});
    // A peak of 2 pulls the gain to 0.5 at once; quieter frames let it creep back towards 1. Both
    // channels share it, which keeps the balance.
    _limiterGain = std::min(_limiterGain + (1 - _limiterGain) * limiterRelease, 1 / peak);
    block[i] *= _limiterGain;
    block[i + 1] *= _limiterGain;
  }
}

} // namespace runtime
