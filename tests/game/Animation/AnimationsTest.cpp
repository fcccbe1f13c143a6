/*
 * Runs tweens that each write a letter through the game's animation groups and packs, then
 * compares the log. Time moves only when a test calls after(), so a string such as "hg" tells both
 * what has finished and in which order. The log is not cleared between calls, so a later
 * expectation still contains the earlier letters.
 */
#include "game/Animation/Animations.h"

#include "game/Animation/HamerAnimationPack.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct AnimationsTest : testing::Test, base::Object {
  /// A tween that writes its letter into the log when it completes.
  base::Ref<ui::Tween> tween(char letter, double seconds, double delay = 0) {
    return ui::animate(this, seconds).delay(delay).onComplete(writes(letter));
  }

  base::Callback<> writes(char letter) {
    return {this, [this, letter] { log += letter; }};
  }

  const std::string& after(double seconds) {
    // after(1) makes 50 steps of 0.02 seconds.
    for (int frame = 0; frame < seconds * 50; ++frame) {
      ui::advanceAnimations(0.02);
    }
    return log;
  }

  std::string log;
};

TEST_F(AnimationsTest, TheEndOfAPauseLeavesAFrozenHeroineFrozen) {
  Animations::Add(tween('g', 0.1));
  Animations::AddToMlotek(tween('h', 0.1));
  Animations::PauseMlotek();
  Animations::Pause();
  EXPECT_EQ(after(1), "");
  Animations::Resume();
  EXPECT_EQ(after(1), "g");
  Animations::ResumeMlotek();
  EXPECT_EQ(after(1), "gh");
}

TEST_F(AnimationsTest, AHeroineThawedUnderThePauseMenuMovesWhileTheLevelWaits) {
  Animations::Add(tween('g', 0.1));
  Animations::AddToMlotek(tween('h', 0.1));
  Animations::Pause();
  Animations::PauseMlotek();
  Animations::ResumeMlotek();
  EXPECT_EQ(after(1), "h");
  Animations::Resume();
  EXPECT_EQ(after(1), "hg");
}

TEST_F(AnimationsTest, ALevelsLoadingFinishesTheMenusTheLevelAndTheHeroineButLetsAFadeRun) {
  ui::musicAnimations().add(tween('u', 0.5));
  Animations::AddToMlotek(tween('h', 0.5));
  Animations::Add(tween('g', 0.5));
  ui::menuAnimations().add(tween('m', 0.5));
  // The tweens are completed rather than dropped, group by group: m is written first although it
  // was added last.
  Animations::RemoveAllAnimations();
  EXPECT_EQ(log, "mgh");
  EXPECT_EQ(after(1), "mghu");
}

TEST_F(AnimationsTest, APackCompletesWithTheFirstOfItsLongestTweensAndThenPlaysTheNext) {
  auto pack = base::make<HamerAnimationPack>();
  // Length leaves out the delay. With x removed, b and c tie at 0.5 while a counts as 0.1, though
  // it ends at 0.7. So P is written at b, just ahead of b's own letter, and n follows near 1.0.
  const auto longest = tween('x', 0.9);
  for (const auto& part : {tween('a', 0.1, 0.6), tween('b', 0.5), longest, tween('c', 0.5)}) {
    pack->add(part);
  }
  pack->remove(longest);
  pack->onComplete = writes('P');
  pack->nextPack = base::make<HamerAnimationPack>();
  pack->nextPack->add(tween('n', 0.5));

  pack->play();
  // A second play() must not restart the pack, and a playing pack must outlive the test's own
  // reference.
  pack->play();
  pack.reset();
  EXPECT_EQ(after(2), "Pbcan");
}

TEST_F(AnimationsTest, StoppingAnUnplayedPackCompletesItAtItsNamedLastTween) {
  const auto pack = base::make<HamerAnimationPack>();
  pack->add(tween('a', 1));
  pack->addLastAnimation(tween('b', 0.1, 2));
  pack->onComplete = writes('P');
  pack->stop();
  EXPECT_EQ(log, "aPb");
}

} // namespace
} // namespace game
