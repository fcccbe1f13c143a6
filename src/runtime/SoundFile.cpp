/*
 * Wraps an mpg123 handle that the constructor opens and pins to one output format, float stereo at
 * the mixer's rate, so that measuring, seeking and reading all count in the same samples.
 */
#include "runtime/SoundFile.h"

#include "base/Error.h"
#include "runtime/Mixer.h"

#include <mpg123.h>

#include <cmath>

namespace runtime {

SoundFile::SoundFile(std::filesystem::path file)
    : _file(std::move(file)), _decoder(mpg123_new(nullptr, nullptr), &mpg123_delete) {
  mpg123_handle* decoder = _decoder.get();
  mpg123_param(decoder, MPG123_ADD_FLAGS,
               MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_NO_RESYNC, 0);
  mpg123_param(decoder, MPG123_FORCE_RATE, Mixer::sampleRate, 0);
  // Clears every format mpg123 would otherwise accept, which leaves the one added next as its sole
  // output.
  mpg123_format_none(decoder);
  mpg123_format(decoder, Mixer::sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(decoder, _file.c_str()) != MPG123_OK) {
    fail("cannot be read");
  }
  if (mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK) {
    fail("not an MP3 sound");
  }
}

double SoundFile::measureMilliseconds() {
  // Only an encoder's own header promises a length; without one the first figure is a guess.
  long encoderDelay = -1;
  mpg123_getstate(_decoder.get(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
  const off_t promised = mpg123_length(_decoder.get());
  const bool scanned = mpg123_scan(_decoder.get()) == MPG123_OK;
  const off_t found = mpg123_length(_decoder.get());
  // Where the encoder's delay is known, the scan must confirm the header: 1000 samples promised
  // and 900 found is a failure.
  if (!scanned || found <= 0 || (encoderDelay >= 0 && found != promised)) {
    fail("the sound is damaged");
  }
  return static_cast<double>(found) * 1000 / Mixer::sampleRate;
}

void SoundFile::seek(double milliseconds) {
  // The offset counts stereo frames, not floats: 500 ms is half of `sampleRate`.
  mpg123_seek(_decoder.get(), std::lround(milliseconds * Mixer::sampleRate / 1000), SEEK_SET);
}

std::size_t SoundFile::read(std::span<float> samples) {
  std::size_t bytes = 0;
  mpg123_read(_decoder.get(), samples.data(), samples.size_bytes(), &bytes);
  return bytes / sizeof(float);
}

void SoundFile::fail(const char* reason) const {
  throw base::FileError(_file.string(), reason);
}

} // namespace runtime
