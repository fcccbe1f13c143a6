/*
 * Launches hammer hits straight into a running level and checks how long they stay in the scene,
 * how far they reach and what they do to monkeys. The fixture starts the level, and its helpers
 * put a monkey at a measured distance from a hit or count the frames until a hit has no parent.
 * Several tests go on asking a hit for its reach or its victims after it has left the scene, so
 * they keep the handle that launch returned.
 */
#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/Malpa.h"
#include "game/Main.h"
#include "game/MlotekPackage/HammerGameTest.h"
#include "game/MlotekPackage/Hits/CentralHit.h"
#include "game/MlotekPackage/Hits/ForwardHit.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Hits/StandardHit.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Teren.h"
#include "support/Failures.h"
#include "support/Frames.h"

namespace game {
namespace {

// Lies off the centre along x alone, so a wave's travel can be read from x as a multiple of this
// distance.
const base::Vec3 spot(140, 0, 0);

class Hits : public HammerGameTest {
protected:
  void SetUp() override { play(); }

  /// A monkey that has not entered, and so stays where it is put: `offset` along x from `hit`.
  static Malpa& dummy(std::size_t number, const Hit& hit, double offset) {
    // Counts back from the end of the list, so different numbers give different monkeys, while a
    // second call with the same number moves the same one again. at() throws if the level has too
    // few.
    Malpa& monkey = *Grafika::Malpy().at(Grafika::Malpy().size() - 1 - number);
    monkey.setPosition(hit.position() + base::Vec3(offset, 0, 0));
    return monkey;
  }

  static bool reaches(Hit& hit, double distance) { return hit.IsInRange(dummy(0, hit, distance)); }

  static auto wave(int strength, unsigned level) {
    return Hit::launch<ForwardHit>(*Mlotek::instance(), strength, spot, spot, level, 100);
  }

  static unsigned smashesCounted() {
    return Main::MainAchievemtController().getWorldStatistics(0)->MonkeySmashed();
  }

  int lifeOf(const Hit& hit) {
    return framesUntil([&] { return hit.parent() == nullptr; });
  }
};

TEST_F(Hits, ARingLastsAndReachesByItsStrength) {
  // At level 1 a ring is 25 weaker than what it is given.
  const struct {
    int given;
    int frames;
    // The cases fit 50 + 2.5 times the strength, which does not fall below 20: 125 gives 100 and
    // so 300, -10 gives 20 and so 100. Between 74 and 75 the life drops from 40 frames to 25 while
    // the reach goes on rising.
    double reach;
  } cases[] = {{-10, 25, 100}, {74, 40, 172.5}, {75, 25, 175}, {125, 50, 300}};
  for (const auto& c : cases) {
    const auto ring = Hit::launch<StandardHit>(c.given, spot, 1);
    EXPECT_FALSE(reaches(*ring, 51));
    EXPECT_EQ(lifeOf(*ring), c.frames) << c.given;
    EXPECT_TRUE(reaches(*ring, c.reach - 0.1)) << c.given;
    EXPECT_FALSE(reaches(*ring, c.reach + 0.1)) << c.given;
  }
}

TEST_F(Hits, TheCentralRingLeavesItsMarkOnTheGroundNotUnderIt) {
  // Raises the ground at the centre, since on flat ground a node left at height 0 would pass as
  // well.
  World::teren->setHeightFixNumber(50);
  const double ground = Poziom::getY(0.1, 0.1);
  ASSERT_GT(ground, 5);
  const auto before = inScene<scene::Node>();
  Hit::launch<CentralHit>(55, 1, 100);
  const auto after = inScene<scene::Node>();
  ASSERT_GT(after.size(), before.size() + 1) << "the ring, its decal and its dust";
  for (const auto& node : after) {
    if (std::ranges::find(before, node) == before.end()) {
      EXPECT_GE(node->y(), ground);
    }
  }
}

TEST_F(Hits, AWaveTravelsAndGrowsByItsLevel) {
  const struct {
    int strength;
    unsigned level;
    int frames;
    double scale;
  } cases[] = {{110, 1, 37, 2.77}, {110, 3, 37, 3.73}, {110, 4, 37, 5.00}, {130, 4, 44, 9.29}};
  for (const auto& c : cases) {
    const auto hit = wave(c.strength, c.level);
    EXPECT_EQ(lifeOf(*hit), c.frames);
    EXPECT_NEAR(hit->scaleX(), c.scale, 0.01);
    // Each frame adds level / 20 of the first distance: at level 4, 37 frames add 7.4 times 140,
    // which puts the wave at 1176.
    EXPECT_NEAR(hit->x(), spot.x * (1 + c.frames * c.level / 20.0), 0.01);
  }
}

TEST_F(Hits, AtHalfTheFrameRateAWaveGoesTwiceAsFarAFrameForAsManyFramesAndAWhirlTurnsFaster) {
  // The rate is measured over the frame before.
  game().frameAfter(40);
  const auto hit = wave(110, 4);
  int frames = 0;
  for (; hit->parent() && frames < 100; ++frames) {
    game().frameAfter(40);
  }
  EXPECT_EQ(frames, 37);
  EXPECT_NEAR(hit->scaleX(), 5.00, 0.01);
  // A fifth of the way from her to where it began, a frame at 50 frames a second.
  EXPECT_NEAR(hit->x(), spot.x * (1 + 37 * 0.4), 0.01);

  const auto whirl = Hit::launch<WhirlHit>(110, spot, 1);
  const double before = whirl->rotationY();
  // Six degrees a frame at 50 frames a second.
  game().frameAfter(40);
  // The remainder keeps the difference right when the angle wraps past 360.
  EXPECT_NEAR(std::remainder(whirl->rotationY() - before, 360), 12, 1e-9);
}

TEST_F(Hits, AWhirlStaysLongerAtHigherLevelsAndSmashesNothing) {
  for (const unsigned level : {1U, 4U}) {
    const auto whirl = Hit::launch<WhirlHit>(110, spot, level);
    // By now the whirl has grown to its full reach of 300 + 10 times the level, 310 or 340, and
    // what is left of its life is 25 or 175 frames.
    game().frames(193);
    EXPECT_TRUE(reaches(*whirl, 299 + 10 * level));
    EXPECT_FALSE(reaches(*whirl, 301 + 10 * level));
    EXPECT_TRUE(reaches(*whirl, 0));
    EXPECT_FALSE(whirl->isSmash(dummy(0, *whirl, 0)));
    EXPECT_NEAR(lifeOf(*whirl), 25 + 50 * (level - 1), 2);
    EXPECT_FALSE(whirl->isAnimating());
  }
}

TEST_F(Hits, OnlyTheOldestHitThatReachesAnEnemyCountsIt) {
  const auto older = wave(110, 1);
  // The wave brings a ring of its own, launched after it at the same place, so the monkey is
  // within reach of both.
  const auto ring = inScene<Hit>().back();
  Malpa& monkey = dummy(0, *older, 10);
  EXPECT_EQ(HitFactory::IsHitted(monkey), older);
  EXPECT_FALSE(ring->isSmash(monkey));
  EXPECT_EQ(smashesCounted(), 1U);
  EXPECT_EQ(HitFactory::IsHitted(dummy(1, *older, 500)), nullptr);

  EXPECT_TRUE(older->isSmash(monkey));
  lifeOf(*older);
  EXPECT_TRUE(older->isSmash(monkey)) << "the wave remembers, though it has moved on";
}

TEST_F(Hits, SmashingEndsAtTheHammersDistanceAndSeveralVictimsMakeACombo) {
  const auto ring = Hit::launch<StandardHit>(125, spot, 1);
  // Ten frames let the ring grow past 61, so that the last monkey is in range and is spared for
  // its distance alone.
  game().frames(10);
  const double offsets[] = {0, -59, 59, 61};
  for (std::size_t i = 0; i < std::size(offsets); ++i) {
    Malpa& monkey = dummy(i, *ring, offsets[i]);
    EXPECT_TRUE(ring->IsInRange(monkey));
    EXPECT_EQ(ring->isSmash(monkey), offsets[i] < 60);
  }
  lifeOf(*ring);
  EXPECT_EQ(Poziom::ScoreNumber.Value(), 1000U) << "the bonus for three";
}

TEST_F(Hits, TheKnockBackLeadsAwayAndRisesWithTheStrength) {
  const auto ring = Hit::launch<StandardHit>(85, spot, 1);
  const base::Vec3 away = ring->GetHitMoveVector(dummy(0, *ring, -30));
  EXPECT_NEAR(glm::distance(away, base::Vec3(-100, 16, 0)), 0, 1e-9);
  // At no distance there is no direction to push in, and the lift of 16 is what remains.
  EXPECT_EQ(glm::length(ring->GetHitMoveVector(dummy(0, *ring, 0))), 16);

  const auto forward = wave(60, 1);
  EXPECT_NEAR(forward->GetHitMoveVector(dummy(0, *forward, 30)).x, 70, 1e-9);

  scene::Node stone;
  EXPECT_THAT([&] { ring->getDieAnimator(stone); }, failsWith("Can't add animation"));
}

TEST_F(Hits, StopListenersHearOfTheLastHitOnly) {
  CallCounter stops;
  HitFactory::addOnStopListener(stops.callback());
  // With no hit about, clearing neither calls the listener nor removes it: the count is still 0
  // below, and then 1.
  HitFactory::Clear();
  const auto longer = Hit::launch<StandardHit>(125, spot, 1);
  lifeOf(*Hit::launch<StandardHit>(0, spot, 1));
  EXPECT_EQ(stops.calls, 0);
  lifeOf(*longer);
  EXPECT_EQ(stops.calls, 1);
}

} // namespace
} // namespace game
