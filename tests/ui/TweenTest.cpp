/*
 * Advances an AnimationGroup in fixed steps and checks the values its tweens write and the
 * callbacks they make. Tests build tweens with turn() or animate(), hand them to the group with
 * play(), and let time pass through frames(). As a step is 0.02 seconds, expected values follow
 * from the number of frames. Other tests end or pause the group, or stop tweens and release
 * targets from inside callbacks.
 */
#include "ui/Animate.h"

#include <gmock/gmock.h>

namespace ui {
namespace {

using testing::ElementsAre;

struct Dial : base::Object {
  double value = 0;
};

class TweenTest : public testing::Test {
protected:
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      group.advance(0.02);
    }
  }

  base::Callback<> note(std::string what) {
    // The text is captured by value, but the log through this, so the callback must not run after
    // the fixture is gone.
    return base::Callback<>::unowned([this, what] { log.push_back(what); });
  }

  TweenBuilder<Dial> turn(double seconds, double end) {
    return animate(dial, seconds).to(&Dial::value, end);
  }

  AnimationGroup group;
  base::Ref<Dial> dial = base::make<Dial>();
  std::vector<std::string> log;
};

TEST(Easing, MatchesTheUsualCurves) {
  struct Case {
    Ease ease;
    double atQuarter;
    double atThreeQuarters;
  };
  // The cubic curves are easy to verify: In gives 0.25 cubed, 0.015625, and Out gives 1 - 0.75
  // cubed, 0.578125. The Back and Elastic curves leave the range from 0 to 1 on the way, yet both
  // ends must be exact.
  for (const Case& c : {Case{Ease::Linear, 0.25, 0.75},
                        {Ease::In, 0.015625, 0.421875},
                        {Ease::Out, 0.578125, 0.984375},
                        {Ease::InOut, 0.0625, 0.9375},
                        {Ease::InBack, -0.064137, 0.182590},
                        {Ease::OutBack, 0.817410, 1.064137},
                        {Ease::OutElastic, 0.911612, 1.005524},
                        {Ease::InBounce, 0.027344, 0.527344},
                        {Ease::InOutBounce, 0.117188, 0.882812}}) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(eased(c.ease, 0), 0);
    EXPECT_NEAR(eased(c.ease, 0.25), c.atQuarter, 1e-6);
    EXPECT_NEAR(eased(c.ease, 0.75), c.atThreeQuarters, 1e-6);
    EXPECT_EQ(eased(c.ease, 1), 1);
  }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheOneBeforeEnded) {
  turn(0.2, 0).delay(0.3).onStart(note("start")).onComplete(note("done")).play(group);
  turn(0.3, 30).play(group);
  // After 0.3 seconds the second tween has reached 30 and the first one's delay is just over. Five
  // more frames are half of its 0.2 seconds, so it stands at 15, which shows that it took 30 as
  // its start and not the 0 from when it was played.
  frames(15);
  EXPECT_EQ(dial->value, 30);
  EXPECT_TRUE(log.empty());
  frames(5);
  EXPECT_NEAR(dial->value, 15, 1e-9);
  frames(5);
  EXPECT_EQ(dial->value, 0);
  EXPECT_THAT(log, ElementsAre("start", "done"));
  EXPECT_EQ(group.size(), 0);
}

TEST_F(TweenTest, ASlotStopsTheWholeChainThatItHeld) {
  TweenSlot slot;
  slot = turn(0.1, 10).then(turn(0.1, 20)).then(turn(0.1, 30).onComplete(note("done"))).play(group);
  // 0.14 seconds: the first link takes 0.1, and the remaining 0.04 carries the second from 10 to
  // 14.
  frames(7);
  EXPECT_NEAR(dial->value, 14, 1e-9);
  EXPECT_TRUE(slot.running());

  // Assigning to the slot stops the old chain, including the link that hasn't begun, so its
  // completion is never noted.
  slot = turn(0.02, -1).play(group);
  frames(20);
  EXPECT_EQ(dial->value, -1);
  EXPECT_FALSE(slot.running());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ACompletionThatStopsItsChainKeepsTheRestFromPlaying) {
  TweenSlot slot;
  slot = turn(0.1, 10)
             .onComplete(base::Callback<>::unowned([&slot] { slot.stop(); }))
             .then(turn(0.1, 20))
             .play(group);
  frames(20);
  EXPECT_EQ(dial->value, 10);
}

TEST_F(TweenTest, APausedGroupKeepsItsProgress) {
  turn(1, 50).play(group);
  frames(10);
  group.pause();
  frames(100);
  group.resume();
  // Ten frames before the pause and one after make 0.22 seconds, so 0.22 * 50 = 11. The hundred
  // paused frames count for nothing.
  frames(1);
  EXPECT_NEAR(dial->value, 11, 1e-9);
}

TEST_F(TweenTest, BackAndForthNeverCompletesAndEndingJustRemovesIt) {
  turn(0.2, 10).backAndForth().onComplete(note("done")).play(group);
  // 0.66 seconds are three legs of 0.2, ending at 10, and 0.06 of the way back, which takes off 3.
  frames(33);
  EXPECT_NEAR(dial->value, 7, 1e-9);
  group.end();
  EXPECT_NEAR(dial->value, 7, 1e-9);
  EXPECT_EQ(group.size(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, EndingFinishesChainsAndWhatCompletionsAdd) {
  const auto addMore =
      base::Callback<>::unowned([this] { turn(9, 3).onComplete(note("added")).play(group); });
  // Ending skips the delays and works on a paused group too. It plays out both links and then the
  // tween that the last completion adds, so the value ends at 3.
  turn(9, 1).delay(9).then(turn(9, 2).onComplete(addMore)).play(group);
  group.pause();
  group.end();
  EXPECT_EQ(dial->value, 3);
  EXPECT_THAT(log, ElementsAre("added"));

  base::Callback<> again;
  // Each completion plays another tween with the same completion, so end() must stop by itself and
  // still leave the group empty. The variable is declared first so that the lambda can refer to
  // it.
  again = base::Callback<>::unowned([&] { turn(1, 0).onComplete(again).play(group); });
  again();
  group.end();
  EXPECT_EQ(group.size(), 0);
}

TEST_F(TweenTest, IsDroppedWithItsTargetOrItsOwner) {
  Dial owner;
  auto gone = base::make<Dial>();
  Dial disposed;
  turn(0.1, 1).ownedBy(&owner).onComplete(note("owned")).play(group);
  animate(gone, 0.1).to(&Dial::value, 1).onComplete(note("gone")).play(group);
  // The next link has a living target of its own, but it goes with the chain when the first link's
  // target is disposed of.
  animate(&disposed, 0.1).to(&Dial::value, 1).then(turn(0.1, 1)).play(group);
  owner.dispose();
  gone.reset();
  disposed.dispose();

  EXPECT_EQ(group.size(), 0);
  frames(20);
  EXPECT_EQ(dial->value + disposed.value, 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, CallbacksMayStopTweensAndReleaseTheTarget) {
  TweenSlot later;
  turn(0.02, 1)
      .onUpdate(base::Callback<>::unowned([&] {
        // Both happen while the group is advancing. The other tween was played later, so it is
        // stopped before it takes its first step, and its value stays 0.
        later.stop();
        dial.reset();
      }))
      .play(group);
  Dial other;
  later = animate(&other, 0.02).to(&Dial::value, 1).play(group);
  frames(2);
  EXPECT_EQ(other.value, 0);
}

TEST_F(TweenTest, WhenIdleWaitsOnlyForWhatWasRunning) {
  turn(0.1, 1).play(group);
  turn(0.1, 1).backAndForth().play(group);
  // Only the 0.1 second tween is waited for: the one going back and forth would never finish, and
  // the one of 9 seconds is played afterwards. After 0.08 seconds nothing is noted, after 0.28 it
  // is.
  group.whenIdle(note("idle"));
  turn(9, 1).play(group);
  frames(4);
  EXPECT_TRUE(log.empty());
  frames(10);
  EXPECT_THAT(log, ElementsAre("idle"));
}

} // namespace
} // namespace ui
