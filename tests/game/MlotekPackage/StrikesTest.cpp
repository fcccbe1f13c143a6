/*
 * Plays whole strikes, from the touch or key that asks for one to the end of its cooldown, and
 * checks on which frame each hit lands and with what strength. A strike takes a lock that
 * Inventory::isSomeBtnTriggered reports, and watchStrike runs frames until that lock is free,
 * noting the hits that appear meanwhile. The tests therefore ask for a strike first and call
 * watchStrike next, and frames played in between are not in its count. The rest of the tests
 * disturb a strike with pauses, a freeze, the end of a level or a new level, or look at the bar,
 * the hints and the stored upgrades.
 */
#include "drive/Pictures.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/Main.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MlotekPackage/HammerGameTest.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/Music/GameSound.h"
#include "game/PoziomyPackage/Poziom.h"
#include "runtime/Random.h"
#include "scene/Material.h"

namespace picture = drive::picture;

namespace game {
namespace {

using enum BoomType;
using runtime::TouchPhase;

/// A hit as it was when it appeared.
struct Landing {
  // Counted from 1 at the start of watchStrike, not from the touch.
  int frame;
  int strength;
  /// Along the way the heroine faces; negative behind her.
  double ahead;
};

class Strikes : public HammerGameTest {
protected:
  /// Runs the strike that has just been asked for until it gives the lock back, which it has done
  /// on the frame `strikeFrames`.
  std::vector<Landing> watchStrike() {
    std::vector<Landing> landings;
    // Hits already in the scene are left out of the result. Holding references to them also keeps
    // their addresses from being used again by new hits, which would then be taken for old ones.
    std::vector<base::Ref<Hit>> seen = inScene<Hit>();
    strikeFrames = 0;
    // The first frame is played whether or not the lock is taken, so a request that was ignored
    // costs one frame and gives an empty list. The bound of 500 ends the loop if the lock is never
    // given back.
    for (int frame = 1; frame < 500 && (frame == 1 || Inventory::isSomeBtnTriggered()); ++frame) {
      game().frames(1);
      strikeFrames = frame;
      for (const auto& hit : inScene<Hit>()) {
        if (std::ranges::find(seen, hit) == seen.end()) {
          seen.push_back(hit);
          // Measured from the centre of the scene rather than from the heroine's position, and
          // taken as the hit appears, before a wave has travelled.
          const double ahead = glm::dot(hit->position(), rig().mlotek->sceneForward());
          landings.push_back({frame, hit->Strength(), ahead});
        }
      }
    }
    return landings;
  }

  void holdStandard() { touch(STANDARD_BOOM, TouchPhase::Began); }

  int strikeFrames = 0;

  static void decideLevel() {
    levelPage::showEndLevelMenu(World::instance()->AktywnyPoziom()->memLevel(), 5000);
  }
};

struct StrikeCase {
  const char* name;
  BoomType type;
  unsigned hammer;
  unsigned level;
  // A wave comes with a ring of half its power less 25: 110 gives 55 and so 30, 130 gives 65 and
  // so 40. A tap has a power of 10, and its ring would be 5 - 25, so it is held at 20.
  std::vector<Landing> landings;
  /// Until the hammer is back at rest and the lock given back.
  int strikeFrames;
  // Runs from the moment the lock is given back, not from the touch. Zero means that the strike
  // can be used again at once.
  int cooldownSeconds;
};

// Hammer 1 swings in 23 frames and adds 10 to the power; hammer 5 takes 15 and adds 30. The
// hammer comes back to rest in 84 frames from a swing at full power, and in 25 from the whirl's,
// the combo's or a light one.
// clang-format off
const StrikeCase strikeCases[] = {
    {"StandardTap", STANDARD_BOOM, 1, 1, {{23, 20, 140}}, 48, 0},
    {"Forward1", FORWARD_BOOM, 1, 1, {{46, 110, 140}, {46, 30, 140}}, 130, 2},
    {"Forward3", FORWARD_BOOM, 5, 3, {{30, 130, 140}, {30, 40, 140}}, 114, 6},
    {"Whirl1", WHIRL_BOOM, 1, 1, {{46, 110, 140}}, 71, 15},
    {"Whirl4", WHIRL_BOOM, 1, 4, {{46, 155, 140}}, 71, 15},
    {"Central1", CENTRAL_BOOM, 1, 1, {{50, 55, 0}}, 75, 7},
    {"Central4", CENTRAL_BOOM, 5, 4, {{50, 100, 0}}, 75, 7},
    {"Combo2", COMBO_BOOM, 1, 2, {{23, 53, -140}, {46, 53, 140}, {69, 53, -140}, {92, 53, 140}},
     117, 8},
};
// clang-format on

class EachStrike : public Strikes, public testing::WithParamInterface<StrikeCase> {
protected:
  // Leaves the strike ready for use, because it waits out the cooldown as well. That is what lets
  // the test below call it twice in one level.
  void expectItsHitsAndCooldown() {
    const StrikeCase& expected = GetParam();
    const auto landings = watchStrike();
    ASSERT_EQ(landings.size(), expected.landings.size());
    for (std::size_t i = 0; i < landings.size(); ++i) {
      EXPECT_EQ(landings[i].frame, expected.landings[i].frame) << "hit " << i;
      EXPECT_EQ(landings[i].strength, expected.landings[i].strength) << "hit " << i;
      EXPECT_NEAR(landings[i].ahead, expected.landings[i].ahead, 1) << "hit " << i;
    }
    EXPECT_EQ(strikeFrames, expected.strikeFrames);
    EXPECT_EQ(framesUntil([&] { return strike(expected.type).enabled(); }),
              expected.cooldownSeconds * 50);
    EXPECT_EQ(rig().bodyActor->rotationX(), 0);
  }
};

TEST_P(EachStrike, LandsAsStatedByTouchAndByKey) {
  // Keys work under this configuration and do nothing under the default one. It is set before the
  // game starts.
  setup.config = "pc_config";
  ownEverything(GetParam().hammer, GetParam().level);
  play();
  tap(GetParam().type);
  expectItsHitsAndCooldown();

  constexpr std::array keys{' ', '1', '4', '3', '2'};
  // The index is the value of the BoomType less one, so the keys must stand in the order of the
  // enum.
  const int key = keys[static_cast<std::size_t>(GetParam().type) - 1];
  game().key(key, true);
  // Let go before a frame has passed, so the space key gives a tap with no charge and the same
  // table row holds for it.
  game().key(key, false);
  expectItsHitsAndCooldown();
}

INSTANTIATE_TEST_SUITE_P(Strikes, EachStrike, testing::ValuesIn(strikeCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(Strikes, TheJumpLandsAfterASecondAndHerHeadLooksAboutAgainOnlyAfterTheHop) {
  ownEverything(1, 1);
  play();
  // A monkey kept 30 degrees off the way she faces.
  const double heading = base::toRadians(Mlotek::instance()->RotationY() + 30);
  const auto frame = [&] {
    // Put back before every frame, because the monkey walks and the angle to it would drift.
    Poziom::AktywneMalpy().at(0)->setPosition(base::Vec3(std::sin(heading), 0, std::cos(heading)) *
                                              1500.0);
    game().frames(1);
  };
  const auto head = [] { return rig().glowaMesh->rotationY(); };
  // Gives the head time to finish turning, so that the angle read next is a settled one.
  for (int i = 0; i < 100; ++i) {
    frame();
  }
  const double towardsTheMonkey = head();
  ASSERT_NEAR(towardsTheMonkey, 30, 1);

  tap(CENTRAL_BOOM);
  int landed = 0;
  int over = 0;
  for (int frames = 1; frames <= 100 && over == 0; ++frames) {
    frame();
    // Keeps the first frame with a hit, since the hit stays in the scene for many frames more.
    landed = landed == 0 && !inScene<Hit>().empty() ? frames : landed;
    over = Inventory::isSomeBtnTriggered() ? 0 : frames;
    // Turned to the front from 0.3 s to 0.5 s, and held there until the hop is over.
    if (frames > 25 && over == 0) {
      EXPECT_EQ(head(), 0) << "frame " << frames;
    }
  }
  EXPECT_EQ(landed, 50);
  EXPECT_EQ(over, 75);
  frame();
  EXPECT_NEAR(head(), towardsTheMonkey / 10, 0.01) << "a tenth of the way back";
}

TEST_F(Strikes, TheHitSoundsAsLoudAsItsPowerButNoLouderThanFull) {
  ownEverything(1, 1);
  play();
  // The strike's power and the hammer's bonus, in hundredths: 0 + 10, 50 + 10 and 100 + 30.
  const struct {
    BoomType type;
    unsigned hammer;
    double volume;
  } cases[] = {{STANDARD_BOOM, 1, 0.1}, {COMBO_BOOM, 1, 0.6}, {FORWARD_BOOM, 5, 1}};
  for (const auto& c : cases) {
    equip(c.hammer);
    tap(c.type);
    // Stops at the first hit, while the volume is still the one set for that landing.
    ASSERT_TRUE(game().runUntil([] { return !inScene<Hit>().empty(); }, 100));
    EXPECT_DOUBLE_EQ(Mlotek::Settings().HitSound->Volume(), c.volume)
        << "strike " << static_cast<int>(c.type);
    watchStrike();
    // The hits can outlast the strike, and one left over would end the next case's wait before its
    // own hit had landed.
    ASSERT_TRUE(game().runUntil([] { return inScene<Hit>().empty(); }, 100));
  }
}

TEST_F(Strikes, KeysDoNothingOnAPhone) {
  play();
  game().key(' ', true);
  game().frames(1);
  EXPECT_FALSE(Inventory::isSomeBtnTriggered());
}

TEST_F(Strikes, AHeldChargeFiresItselfSoonerWithAFasterHammer) {
  ownEverything(1, 1);
  play();
  const struct {
    unsigned hammer;
    // The charge fires once it has passed 100. The first hammer adds 3 a frame and gets to 99 in
    // 33 frames, so it fires on the 34th with 102. With the bonus that is 112, halved 56, and less
    // 25 it is the strength of 31.
    int chargeFrames;
    int swingFrames;
    int strength;
  } cases[] = {{1, 34, 23, 31}, {2, 26, 20, 32}, {5, 21, 15, 42}};
  for (const auto& c : cases) {
    equip(c.hammer);
    holdStandard();
    const auto landings = watchStrike();
    ASSERT_EQ(landings.size(), 1U);
    EXPECT_EQ(landings[0].frame, c.chargeFrames + c.swingFrames);
    EXPECT_EQ(landings[0].strength, c.strength);
    // The finger is still down after the charge has fired itself, and lifting it must not start a
    // second swing.
    touch(STANDARD_BOOM, TouchPhase::Ended);
    EXPECT_TRUE(watchStrike().empty());
  }
}

TEST_F(Strikes, AReleasedChargeStrikesWithWhatItHasReached) {
  ownEverything(1, 4);
  play();
  // Twenty steps of 3, or of 1 under the slow-down spell.
  for (const auto& [slowDown, charge] : {std::pair(1.0, 60), std::pair(0.5, 20)}) {
    SpellFactory::instance().slowDownNumber = slowDown;
    holdStandard();
    game().frames(20);
    EXPECT_DOUBLE_EQ(rig().bodyActor->rotationX(), -45 * charge / 100.0);
    touch(STANDARD_BOOM, TouchPhase::Ended);
    const auto landings = watchStrike();
    ASSERT_EQ(landings.size(), 1U);
    // At level 4 the ring gains 20 where level 1 takes 25 away: a charge of 60 gives 35 + 20 = 55,
    // and one of 20 gives 15 + 20 = 35.
    EXPECT_EQ(landings[0].strength, (charge + 10) / 2 + 20);
  }
}

TEST_F(Strikes, AChargeGrowsByTheTimeEachFrameTakes) {
  ownEverything(1, 1);
  play();
  // The first hammer charges 3.5 a frame at 50 frames a second, times the frame rate's factor and
  // the slow-down, cut to a whole number.
  const struct {
    int frameMilliseconds;
    double slowDown;
    int step;
  } cases[] = {{40, 1, 7}, {10, 1, 1}, {10, 0.5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frameMilliseconds << " ms, slowed by " << c.slowDown);
    SpellFactory::instance().slowDownNumber = c.slowDown;
    // The rate is measured over the frame before.
    game().frameAfter(c.frameMilliseconds);
    holdStandard();
    for (int frame = 0; frame < 10; ++frame) {
      game().frameAfter(c.frameMilliseconds);
    }
    // The lean back is 45 degrees at a charge of 100, so ten steps of 7 give -31.5. This is what
    // tells the cases apart, as all three strengths come out at the floor of 20: even a charge of
    // 70 gives only 40 - 25 = 15.
    EXPECT_DOUBLE_EQ(rig().bodyActor->rotationX(), -45 * 10 * c.step / 100.0);
    touch(STANDARD_BOOM, TouchPhase::Ended);
    const auto landings = watchStrike();
    ASSERT_EQ(landings.size(), 1U);
    EXPECT_EQ(landings[0].strength, std::max(20, (10 * c.step + 10) / 2 - 25));
  }
}

TEST_F(Strikes, ReleasingTheKeyAfterTheChargeFiredItselfStrikesNoMore) {
  setup.config = "pc_config";
  play();
  game().key(' ', true);
  EXPECT_EQ(watchStrike().size(), 1U);
  game().key(' ', false);
  game().frames(10);
  EXPECT_EQ(rig().bodyActor->rotationX(), 0);
  EXPECT_FALSE(Inventory::isSomeBtnTriggered());
}

TEST_F(Strikes, AChargeGrowsThroughAPauseAndItsSwingWaits) {
  play();
  holdStandard();
  game().frames(5);
  Main::PauseApplication();
  // Long enough for the charge to pass 100 and fire by itself during the pause. The swing then has
  // not moved, so after resuming it takes its full 23 frames.
  game().frames(100);
  EXPECT_TRUE(inScene<Hit>().empty());
  Main::ResumeApplication();
  const auto landings = watchStrike();
  ASSERT_EQ(landings.size(), 1U);
  EXPECT_EQ(landings[0].frame, 23);
  EXPECT_EQ(landings[0].strength, 31);
}

TEST_F(Strikes, AFreezeHoldsASwingWhereItIsThroughAPauseAndItLandsWhenTheSpellEnds) {
  play();
  tap(STANDARD_BOOM);
  game().frames(8);
  // This draw makes the random spell a freeze, which the assertion after the throw confirms.
  runtime::setRandomSource([] { return 0.75; });
  SpellFactory::ThrowSpell(SpellFactory::GetRandomSpell());
  ASSERT_TRUE(SpellFactory::Freeze());
  const auto pose = [] {
    std::vector<double> angles;
    for (const base::Vec3& angle : {rig().mlotActor->rotation(), rig().bodyActor->rotation(),
                                    rig().mlot->rotation(), rig().mlotActor->position()}) {
      angles.insert(angles.end(), {angle.x, angle.y, angle.z});
    }
    return angles;
  };
  // The pose is compared exactly, so even one frame of the swing would show.
  const auto held = pose();
  game().frames(100);
  EXPECT_EQ(pose(), held);
  Main::PauseApplication();
  game().frames(50);
  Main::ResumeApplication();
  game().frames(50);
  EXPECT_EQ(pose(), held) << "the end of the pause let the swing go on";
  EXPECT_TRUE(inScene<Hit>().empty());

  // The spell's 250 frames, of which 150 have been played, and the rest of the swing.
  const auto landings = watchStrike();
  ASSERT_EQ(landings.size(), 1U);
  // The pause does not use up the spell, so 100 of its 250 frames are left, and then 15 of the
  // swing's 23.
  EXPECT_NEAR(landings[0].frame, 100 + (23 - 8), 2);
  EXPECT_FALSE(SpellFactory::Freeze());
}

TEST_F(Strikes, OneRunsAtATimeAndACooldownThatEndsMeanwhileWaitsForIt) {
  ownEverything(1, 1);
  play();
  tap(FORWARD_BOOM);
  watchStrike();
  EXPECT_TRUE(shows("2"));

  tap(COMBO_BOOM);
  // Longer than the 100 frames of the forward strike's cooldown and shorter than the combo, whose
  // last hit has already landed. The cooldown is over, but the strike stays disabled while the
  // combo holds the lock.
  game().frames(105);
  ASSERT_TRUE(Inventory::isSomeBtnTriggered());
  EXPECT_FALSE(strike(FORWARD_BOOM).IsRespowning());
  EXPECT_FALSE(strike(FORWARD_BOOM).enabled());
  tap(CENTRAL_BOOM);
  // The tap made during the combo is dropped and not kept for later, so no further hit appears.
  EXPECT_TRUE(watchStrike().empty());
  EXPECT_TRUE(strike(FORWARD_BOOM).enabled());
  EXPECT_FALSE(strike(COMBO_BOOM).enabled());
}

TEST_F(Strikes, AChargeHeldWhenTheLevelIsDecidedIsDropped) {
  play();
  holdStandard();
  game().frames(10);
  ASSERT_LT(rig().bodyActor->rotationX(), 0);
  decideLevel();
  // Checked without playing a frame: the charge must be gone as soon as the level is decided.
  EXPECT_FALSE(Inventory::isSomeBtnTriggered());
  EXPECT_EQ(rig().bodyActor->rotationX(), 0);
}

TEST_F(Strikes, ASwingUnderWayWhenTheLevelIsDecidedStillLands) {
  ownEverything(1, 1);
  for (const auto& [type, hits] : {std::pair(STANDARD_BOOM, 1U), std::pair(COMBO_BOOM, 4U)}) {
    play();
    tap(type);
    // Ten frames are less than one swing, so even the first of the combo's four hits is still to
    // come when the level is decided.
    game().frames(10);
    decideLevel();
    EXPECT_EQ(watchStrike().size(), hits);
  }
}

TEST_F(Strikes, ACooldownStandsStillInAPauseAndEndsWithItsLevel) {
  ownEverything(1, 1);
  play();
  tap(WHIRL_BOOM);
  watchStrike();
  game().frames(60);
  Main::PauseApplication();
  game().frames(200);
  // After 60 frames, or 1.2 seconds, 13.8 of the 15 seconds are left, and the count is shown
  // rounded up. The 200 paused frames take nothing off it.
  EXPECT_TRUE(shows("14"));

  play();
  EXPECT_TRUE(strike(WHIRL_BOOM).enabled());
  EXPECT_EQ(strike(WHIRL_BOOM).button->scaleX(), 1);
}

TEST_F(Strikes, TheHammerGlowsEverBrighterUntilItLands) {
  ownEverything(1, 1);
  play();
  tap(WHIRL_BOOM);
  game().frames(23);
  // A reference to the live list, so it also shows the glow being taken away below.
  const auto& hung = Mlotek::MlotMesh()->children();
  ASSERT_EQ(hung.size(), 1U);
  // Halfway through the 46 frames the glow has an alpha of an eighth, not a half, so it brightens
  // mostly towards the end.
  EXPECT_NEAR(dynamic_cast<scene::Mesh&>(*hung[0]).material->alpha(), 0.125, 0.02);
  game().frames(23);
  EXPECT_TRUE(hung.empty());
}

TEST_F(Strikes, NothingOfAnAbandonedStrikeReachesTheNextLevel) {
  ownEverything(1, 1);
  play();
  for (const BoomType type : {STANDARD_BOOM, WHIRL_BOOM, CENTRAL_BOOM, COMBO_BOOM}) {
    touch(type, TouchPhase::Began);
    // The standard strike is left held, so it is abandoned while charging. The others start when
    // the finger is lifted and are abandoned in mid-swing or mid-hop.
    if (type != STANDARD_BOOM) {
      touch(type, TouchPhase::Ended);
    }
    // Short of the earliest landing, on frame 23, so a hit seen later could only come from the
    // strike left behind.
    game().frames(20);
    ASSERT_TRUE(Inventory::isSomeBtnTriggered());
    play();
    EXPECT_FALSE(game().runUntil([] { return !inScene<Hit>().empty(); }, 100));
    EXPECT_TRUE(strike(type).enabled());
    EXPECT_EQ(rig().bodyActor->rotationX(), 0);
    // The central strike is cut off in the middle of its hop, and the next level must find her on
    // the ground.
    EXPECT_EQ(rig().mlotek->y(), 0);
  }
}

TEST_F(Strikes, NewOnesAreIntroducedInTurnAndTheBackKeyClosesAHint) {
  game().frames(2);
  strike(FORWARD_BOOM).Unlock();
  strike(WHIRL_BOOM).Unlock();
  game().level(0, TimeOfDay::MORNING);
  game().press(picture::start);
  // One hint for each strike unlocked above. Closing the first lets the second come up, and after
  // both the game runs on.
  for (int hint = 0; hint < 2; ++hint) {
    game().frames(60);
    EXPECT_TRUE(Main::Paused()) << "hint " << hint;
    game().back();
  }
  game().frames(60);
  EXPECT_FALSE(Main::Paused());
  tap(FORWARD_BOOM);
  EXPECT_EQ(watchStrike().size(), 2U);
  tap(CENTRAL_BOOM);
  EXPECT_TRUE(watchStrike().empty()) << "it is still locked";
}

TEST_F(Strikes, TheBarKeepsItsSizeHoweverOftenItIsLaidOut) {
  setup.size = {3840, 2160};
  ownEverything(1, 1);
  play();
  for (int layout = 0; layout < 3; ++layout) {
    const ui::Rect bar = inventory().StrikesSprite()->bounds();
    // The bar is 0.3 of the screen's height, 648 of 2160, and rests on the bottom edge. A layout
    // that scaled the size it found would miss this from the second round on.
    EXPECT_NEAR(bar.height, 0.3 * 2160, 0.01);
    EXPECT_NEAR(bar.y + bar.height, 2160, 0.01);
    inventory().Redraw();
  }
}

TEST_F(Strikes, UpgradesStopAtTheFourthLevelAndAreStored) {
  game().frames(2);
  std::vector<unsigned> prices;
  for (int upgrade = 0; upgrade < 5; ++upgrade) {
    prices.push_back(strike(STANDARD_BOOM).NextLevelCena());
    strike(STANDARD_BOOM).NextLevel();
  }
  // Three upgrades lead from level 1 to level 4. After that the price reads 0, and asking for
  // another level changes nothing.
  EXPECT_THAT(prices, testing::ElementsAre(100, 300, 700, 0, 0));
  EXPECT_EQ(runtime::openStore("World.1.Standard.Hit").getInt("level"), 4);
  EXPECT_TRUE(runtime::openStore("World.1.Standard.Hit").getBool("atackEnabled"));
  // The default of true shows that false was really written, as a missing entry would read as
  // true.
  EXPECT_FALSE(runtime::openStore("World.1.COMBO.Hit").getBool("atackEnabled", true));
}

TEST_F(Strikes, AStoredHammerOrLevelOutOfRangeReadsAsItsDefault) {
  // Neither hammer 8 nor level 5 exists, and each falls back to 1 without stopping the strikes
  // from working.
  ownEverything(8, 5);
  play();
  EXPECT_EQ(inventory().activeHammer->hammerNumber, 1U);
  EXPECT_EQ(strike(COMBO_BOOM).Level(), 1U);
  tap(COMBO_BOOM);
  EXPECT_EQ(watchStrike().size(), 4U);
}

} // namespace
} // namespace game
