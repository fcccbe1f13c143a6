/*
 * Plays one known tone and measures what the mixer does with it, along two routes. Frame tests
 * step the game and count frames until a voice completes, while buffer tests call openBuffer, pull
 * samples with render and compare them with a computed sine. The mixer is a shared instance, so
 * the fixture's destructor stops every voice, closes the output and restores the volume for the
 * next test.
 */
#include "runtime/Mixer.h"

#include "runtime/Scratch.h"

#include <numbers>

namespace runtime {
namespace {

using testing::ElementsAre;

/// "tone.mp3" is half a second of a 100 Hz sine at half scale, in mono.
class Sound : public ScratchTest {
protected:
  Sound() { writeFile("tone.mp3", testData("tone.mp3")); }
  ~Sound() override {
    mixer.stopAll();
    mixer.closeOutput();
    mixer.setGlobalVolume(1);
  }

  std::vector<float> render(int milliseconds) {
    std::vector<float> samples(static_cast<std::size_t>(milliseconds * Mixer::sampleRate / 500));
    mixer.render(samples);
    return samples;
  }

  /// How far one channel strays from the tone at `gain`, taken up `startMs` into it.
  static double errorFromTone(const std::vector<float>& samples, std::size_t channel, double gain,
                              double startMs = 0) {
    double worst = 0;
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
      const double time = startMs / 1000 + static_cast<double>(frame) / Mixer::sampleRate;
      const double tone = 0.5 * gain * std::sin(2 * std::numbers::pi * 100 * time);
      worst = std::max(worst, std::abs(samples[frame * 2 + channel] - tone));
    }
    return worst;
  }

  int framesUntilComplete(Voice& voice) {
    bool completed = false;
    voice.completed.add(base::Callback<>::unowned([&] { completed = true; }));
    int count = 0;
    // A result of 1000 means that the voice did not complete at all in that time.
    for (; !completed && count < 1000; ++count) {
      runFrames(1);
    }
    return count;
  }

  Mixer& mixer = Mixer::instance();
};

TEST_F(Sound, VoicesCompleteOnTimeWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_THAT(warningsOf([&] { mixer.openDevice(); }),
              ElementsAre(testing::HasSubstr("no sound device")));
  const struct {
    double startMs;
    int loops;
    // A frame lasts 20 ms, so one 500 ms pass takes 25. Loops 0 and 1 both play once; starting at
    // 300 with 2 loops gives 200 + 500 = 700 ms, or 35 frames. A start past the end completes in
    // the next frame.
    int frames;
  } cases[] = {{0, 0, 25}, {0, 1, 25}, {0, 3, 75}, {300, 1, 10}, {300, 2, 35}, {9000, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(framesUntilComplete(*mixer.play("/tone.mp3", c.startMs, c.loops)), c.frames);
  }
}

TEST_F(Sound, AStoppedVoiceKeepsItsPositionAndNeverCompletes) {
  const auto voice = mixer.play("/tone.mp3", 100, 2);
  runFrames(30);
  EXPECT_THAT(mixer.playingPaths(), ElementsAre("/tone.mp3"));
  mixer.stopAll();
  EXPECT_THAT(mixer.playingPaths(), ElementsAre());
  EXPECT_EQ(framesUntilComplete(*voice), 1000);
  // 30 frames are 600 ms; from 100 that reaches 700, which is 200 into the second pass.
  EXPECT_EQ(voice->position(), 200);

  // Nor does one stopped in the frame in which it ends, before its end has been sent.
  const auto first = mixer.play("/tone.mp3");
  const auto second = mixer.play("/tone.mp3");
  first->completed.add(base::Callback<>::unowned([&] { second->stop(); }));
  EXPECT_EQ(framesUntilComplete(*second), 1000);
}

TEST_F(Sound, LoopsAreGaplessFromAnyStartAndEndInSilence) {
  mixer.openBuffer();
  // From 205 ms, three passes last 295 + 500 + 500 = 1295 ms, so the first 1290 ms stay inside the
  // sound and the next 10 cross its end.
  mixer.play("tone.mp3", 205, 3);
  EXPECT_LT(errorFromTone(render(1290), 0, 1, 205), 0.05);
  render(10);
  EXPECT_EQ(errorFromTone(render(100), 0, 0), 0);
}

TEST_F(Sound, VolumesMultiplyAndPanLowersTheOtherSide) {
  mixer.openBuffer();
  mixer.setGlobalVolume(0.5);
  // Gain on the left is 0.5 * 3 = 1.5; a pan of -0.5 halves the right to 0.75.
  const auto voice = mixer.play("tone.mp3", 0, 1, 3, -0.5);
  const auto samples = render(100);
  EXPECT_LT(errorFromTone(samples, 0, 1.5), 0.07);
  EXPECT_LT(errorFromTone(samples, 1, 0.75), 0.04);
  voice->stop();
  render(10);
  EXPECT_EQ(errorFromTone(render(100), 0, 0), 0);
}

TEST_F(Sound, AnOverloudMixIsTurnedDownNotWrapped) {
  mixer.openBuffer();
  mixer.play("tone.mp3", 0, 1, 3);
  mixer.play("tone.mp3", 0, 1, 3);
  // The two voices together would peak at 2 * 3 * 0.5 = 3. These 10 ms let the level settle and
  // are one whole period of the tone, so the comparison still starts at phase zero; gain 2 means a
  // peak of 1.
  render(10);
  const auto samples = render(400);
  EXPECT_LE(std::ranges::max(samples), 1.0F);
  EXPECT_LT(errorFromTone(samples, 0, 2), 0.2);
}

TEST_F(Sound, MissingAndDamagedFilesFailByName) {
  const Bytes whole = testData("tone.mp3");
  Bytes garbled = whole;
  std::fill_n(garbled.begin() + 1500, 800, 0x55);
  writeFile("empty.mp3", "");
  writeFile("text.mp3", std::string(5000, 'x'));
  writeFile("cut.mp3", std::span(whole).first(whole.size() / 2));
  writeFile("garbled.mp3", garbled);
  for (const char* name : {"gone.mp3", "empty.mp3", "text.mp3", "cut.mp3", "garbled.mp3"}) {
    EXPECT_THAT([&] { mixer.play(name); }, failsWith(name));
  }
}

} // namespace
} // namespace runtime
