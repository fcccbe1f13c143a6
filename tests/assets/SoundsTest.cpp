/*
 * Plays the packaged sounds one at a time through the mixer and measures the samples that come
 * out, so decoding, gain and looping are judged together. The paths found under the music folder
 * go through listen, and the interleaved samples it returns are reduced to a peak or a sharpest
 * bend and held against the limits below. The mixer is one shared instance, so listen stops
 * playback and closes the output before it returns.
 */
#include "runtime/Files.h"
#include "runtime/Mixer.h"
#include "runtime/SoundFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace {

using runtime::Mixer;

constexpr std::size_t channels = 2;
/// The mixer's limiter holds a sound that would clip at 1, so a peak near that is a clip.
constexpr float highestPeak = 0.95F;
constexpr float audiblePeak = 0.05F;
constexpr float silence = 0.001F;

std::vector<std::string> allSounds() {
  std::vector<std::string> paths;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(runtime::packagedFile("music"))) {
    if (entry.is_regular_file()) {
      paths.push_back(entry.path().lexically_relative(runtime::packageRoot()).generic_string());
    }
  }
  return paths;
}

bool isTune(const std::string& path) {
  return path.starts_with("music/menu/");
}

bool isLoop(const std::string& path) {
  return isTune(path) || path.starts_with("music/jungle/") ||
         path.starts_with("music/twinlight/") || path.starts_with("music/cave/");
}

/// No sound is played louder than this.
double highestGain(const std::string& path) {
  if (path == "music/menu/level.mp3") {
    return 2;
  }
  return path == "music/menu/levelAfterNoon.mp3" ? 1.5 : 1;
}

double lengthMs(const std::string& path) {
  return runtime::SoundFile(runtime::packagedFile(path)).measureMilliseconds();
}

std::size_t samplesIn(double milliseconds) {
  // Whole frames are rounded first and then multiplied by the channels, so a span cut at this
  // count starts on the first channel. At 48000 frames a second, 3 ms would be 144 frames or 288
  // samples.
  return channels * static_cast<std::size_t>(std::lround(milliseconds * Mixer::sampleRate / 1000));
}

/// What the mixer puts out while it plays this sound alone.
std::vector<float> listen(const std::string& path, double startMs, double forMs, int loops) {
  Mixer& mixer = Mixer::instance();
  mixer.openBuffer();
  mixer.play(path, startMs, loops, highestGain(path));
  std::vector<float> samples(samplesIn(forMs));
  mixer.render(samples);
  mixer.stopAll();
  mixer.closeOutput();
  return samples;
}

float peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

/// The largest second difference, in which a jump stands out even from a loud low note.
float sharpestBend(std::span<const float> samples) {
  float sharpest = 0;
  // Neighbours in one channel lie two samples apart. Values 0.1, 0.2, 0.3 bend by 0, while 0.1,
  // 0.1, 0.5 bend by 0.4.
  for (std::size_t i = 2 * channels; i < samples.size(); ++i) {
    const float bend = samples[i] - 2 * samples[i - channels] + samples[i - 2 * channels];
    sharpest = std::max(sharpest, std::abs(bend));
  }
  return sharpest;
}

TEST(Sounds, AreAudibleAtOnceAndDoNotClip) {
  const auto paths = allSounds();
  EXPECT_EQ(paths.size(), 68U);
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    const auto samples = listen(path, 0, lengthMs(path), 1);
    EXPECT_GT(peak(samples), audiblePeak);
    EXPECT_LT(peak(samples), highestPeak);
    EXPECT_GT(peak(std::span(samples).first(samplesIn(10))), silence);
  }
}

TEST(Sounds, LoopsAreLongAndHaveNoGapOrJumpAtTheSeam) {
  constexpr double eitherSideMs = 200;
  auto paths = allSounds();
  std::erase_if(paths, [](const auto& path) { return !isLoop(path); });
  EXPECT_EQ(paths.size(), 14U);
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    const double length = lengthMs(path);
    EXPECT_GE(length, isTune(path) ? 45'000 : 20'000);

    // Starting 200 ms before the end and playing twice puts the seam in the middle of the 400 ms
    // heard.
    const auto samples = listen(path, length - eitherSideMs, 2 * eitherSideMs, 2);
    const std::size_t seam = samplesIn(eitherSideMs);
    const auto before = std::span(samples).first(seam).last(samplesIn(3));
    const auto after = std::span(samples).subspan(seam, samplesIn(3));
    // Two frames on either side give two bends a channel, and both span the seam.
    const auto across = std::span(samples).subspan(seam - 2 * channels, 4 * channels);
    EXPECT_GT(peak(before), silence);
    EXPECT_GT(peak(after), silence);
    // The limit scales with the sound's own bends near the seam, so naturally sharp material is
    // not mistaken for a jump.
    EXPECT_LT(sharpestBend(across), 2 * std::max(sharpestBend(before), sharpestBend(after)));
  }
}

} // namespace
