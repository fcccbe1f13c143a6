/*
 * Checks what each hammer adds to play, such as gold, arrows, light and lightning, and how the
 * heroine's head and moods move. Tests mostly save the hammer they need, start a level, then
 * launch a hit directly instead of tapping a strike, and read the outcome from the scene, the fog
 * or the sounds. Outcomes left to chance are pinned by replacing the random source with a fixed
 * value.
 */
#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/Malpa.h"
#include "game/Main.h"
#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "game/MlotekPackage/Extras/Lightining.h"
#include "game/MlotekPackage/HammerGameTest.h"
#include "game/MlotekPackage/Hammers/ExtraArrow.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Hits/StandardHit.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Ustawienia/UserSettings.h"
#include "runtime/Random.h"
#include "ui/AnimationGroup.h"

namespace game {
namespace {

using testing::Contains;

class Hammers : public HammerGameTest {
protected:
  static void fixChance(double value) {
    // Every draw from this source then gives the same value, so a test picks a branch by choosing
    // a number on one side of its threshold.
    runtime::setRandomSource([value] { return value; });
  }
  static Malpa& firstMonkey() { return *Poziom::AktywneMalpy().at(0); }
  static double fogReach() { return rig().body->material->fog->farDistance; }
  /// A ring of exactly that strength, well away from everything.
  static auto ring(int strength) {
    // The launch value lies 25 above the strength that results, so ring(100) launches with 125.
    return Hit::launch<StandardHit>(strength + 25, base::Vec3(0, 0, 600), 1);
  }
};

TEST_F(Hammers, TheOneEquippedLastIsWornAndTheOthersLeaveNothingBehind) {
  play();
  equip(2);
  const std::size_t materials = Grafika::matLib().size();
  for (const unsigned number : {1, 3, 4, 5, 6, 7, 7, 2}) {
    // Another hammer goes on first and is replaced before a frame runs: 1 is preceded by 2, and 7
    // by 7 % 7 + 1 = 1. The list ends with hammer 2, worn when the materials were counted, so the
    // two counts can be compared.
    inventory().EquipHammer(number % 7 + 1);
    equip(number);
    EXPECT_EQ(Mlotek::instance()->activeHammer->hammerNumber, number);
    EXPECT_EQ(rig().mlot->children().size(), 3U);
    EXPECT_EQ(Mlotek::Settings().Extra->GoldMultipleNumber(), number == 3 ? 2 : 1);
    EXPECT_EQ(runtime::openStore("Mlotek.Inventory").getUnsigned("_ActiveHammerNumber"), number);
  }
  EXPECT_EQ(Grafika::matLib().size(), materials);
}

TEST_F(Hammers, OnlyTheFirstIsOwnedUntilAnotherIsBought) {
  game();
  Inventory::hammer(6)->Unlock();
  for (unsigned number = 1; number <= 7; ++number) {
    const bool owned = number == 1 || number == 6;
    EXPECT_EQ(Inventory::hammer(number)->Active(), owned);
    // The default is the opposite of what is expected, so an entry missing from the store fails
    // the check.
    EXPECT_EQ(
        runtime::openStore("Mlotek.Name." + std::to_string(number)).getBool("_active", !owned),
        owned);
  }
}

TEST_F(Hammers, ArrowsFollowTheWaveForTheToyHammerAndDuringTheTutorial) {
  play();
  game().frames(1);
  EXPECT_TRUE(inScene<ExtraArrow>().empty());
  Main::SETTINGS->setTutorialView(true);
  game().frames(1);
  EXPECT_EQ(inScene<ExtraArrow>().size(), 1U);
  Main::SETTINGS->setTutorialView(false);
  equip(2);
  EXPECT_TRUE(inScene<ExtraArrow>().empty());

  equip(7);
  game().frames(100);
  ASSERT_EQ(inScene<ExtraArrow>().size(), 1U);
  const base::Vec3 tip = inScene<ExtraArrow>()[0]->children()[0]->scenePosition();
  // Compares directions around the origin, so the arrow's distance does not matter.
  EXPECT_NEAR(std::atan2(tip.z, tip.x), std::atan2(firstMonkey().z(), firstMonkey().x()), 1e-6);

  Hit::launch<StandardHit>(50, firstMonkey().position(), 1);
  game().frames(2);
  EXPECT_TRUE(inScene<ExtraArrow>().empty());
}

TEST_F(Hammers, TheToyHammerPointsAtEveryMonkeyOfTheWaveEvenBeforeItHasCome) {
  ownEverything(7, 1);
  // Level 2's afternoon opens with three monkeys, due 100, 3000 and 5000 ms after the release.
  play(1, TimeOfDay::EVENING);
  game().frames(1);
  ASSERT_EQ(Poziom::AktywneMalpy().size(), 3U);
  EXPECT_EQ(inScene<ExtraArrow>().size(), 3U);
  // At most one monkey has entered, yet there are three arrows, so the arrows do not wait for an
  // entry.
  EXPECT_LE(std::ranges::count_if(Poziom::AktywneMalpy(), &Malpa::hasEntered), 1);

  ASSERT_TRUE(game().runUntil([] { return firstMonkey().hasEntered(); }));
  Hit::launch<StandardHit>(50, firstMonkey().position(), 1);
  game().frames(2);
  // Only the smashed monkey's arrow goes: 3 - 1 = 2.
  EXPECT_EQ(inScene<ExtraArrow>().size(), 2U);
}

TEST_F(Hammers, TheArrowsLieAboveHerFeetAndStayThereWhileSheJumps) {
  ownEverything(7, 1);
  // She stands on raised ground at the centre of the third level.
  play(2);
  game().frames(1);
  // Taken before the jump, so the same arrows are checked in every frame of it.
  const auto arrows = inScene<ExtraArrow>();
  ASSERT_FALSE(arrows.empty());
  const double feet = Mlotek::Position().y;
  ASSERT_GT(feet, 10);
  tap(BoomType::CENTRAL_BOOM);
  double highest = feet;
  for (int frame = 1; frame <= 75; ++frame) {
    game().frames(1);
    highest = std::max(highest, rig().mlotek->scenePosition().y);
    for (const auto& arrow : arrows) {
      EXPECT_EQ(arrow->children().at(0)->scenePosition().y, feet + 50) << "frame " << frame;
    }
  }
  // Without a real jump the check of the arrows would prove nothing.
  EXPECT_GT(highest, feet + 100) << "she jumped";
}

TEST_F(Hammers, TheLightHammerPushesTheNightBackAndLetsItReturn) {
  ownEverything(5, 1);
  play(0, TimeOfDay::NIGHT);
  const double usual = fogReach();
  // A weak ring leaves both the fog and the light picture as they were.
  ring(30);
  EXPECT_EQ(fogReach(), usual);
  EXPECT_FALSE(shows("MainMenu/adds/light"));

  ring(100);
  // The weaker ring that follows must not pull the fog back in: the reach stays at three times the
  // usual.
  ring(50);
  EXPECT_DOUBLE_EQ(fogReach(), 3 * usual);
  EXPECT_TRUE(shows("MainMenu/adds/light"));
  EXPECT_EQ(framesUntil([&] { return fogReach() == usual; }), 250);
  EXPECT_FALSE(shows("MainMenu/adds/light"));
}

TEST_F(Hammers, ALaterPushOfTheLightHammerOutdoesWhatIsLeftOfAnEarlierOne) {
  ownEverything(5, 1);
  play(0, TimeOfDay::NIGHT);
  const double usual = fogReach();
  ring(100);
  // The way back takes 250 frames, so 100 of them undo 0.4 of the extra 2: 3 - 0.8 = 2.2.
  game().frames(100);
  // Two fifths of the way back from three times as far.
  EXPECT_NEAR(fogReach(), 2.2 * usual, 0.05 * usual);
  ring(90);
  // A strength of 90 gives 2.7 times the usual, which is more than the 2.2 left over, so it takes
  // effect. The way back is then counted afresh and is shorter in proportion: 250 times 0.9 is 225
  // frames.
  EXPECT_DOUBLE_EQ(fogReach(), 2.7 * usual);
  EXPECT_EQ(framesUntil([&] { return fogReach() == usual; }), 225);
}

TEST_F(Hammers, TheLightHammerDoesNothingByDayOrInTheCave) {
  ownEverything(5, 1);
  // Each case lacks one condition: the first has the right place but not the night, the second has
  // the night but lies in the cave.
  for (const auto& [level, pora] :
       {std::pair(0, TimeOfDay::EVENING), std::pair(6, TimeOfDay::NIGHT)}) {
    play(level, pora);
    const double usual = fogReach();
    ring(100);
    EXPECT_EQ(fogReach(), usual);
    EXPECT_FALSE(shows("MainMenu/adds/light"));
  }
}

TEST_F(Hammers, TheLightningHammerFollowsSomeSmashesWithABolt) {
  ownEverything(6, 1);
  // The two values sit on either side of 0.4: 0.41 leaves just the launched ring, and 0.39 adds
  // the bolt's ring as a second hit.
  for (const double chance : {0.41, 0.39}) {
    play();
    game().frames(50);
    fixChance(chance);
    Hit::launch<StandardHit>(50, firstMonkey().position(), 1);
    game().frames(2);
    const auto hits = inScene<Hit>();
    ASSERT_EQ(hits.size(), chance < 0.4 ? 2U : 1U);
    if (chance < 0.4) {
      EXPECT_EQ(hits[1]->Strength(), 70);
      // With no target, the place comes from the fixed draw: -0.39 times 494.97 is about -193.04.
      EXPECT_NEAR(hits[1]->x(), -0.39 * 494.97, 0.01) << "no monkey is left to aim at";
      EXPECT_THAT(sounds(), Contains("/music/inne/lightining.mp3"));
    }
  }
}

TEST_F(Hammers, TheLightningHammersWhirlCallsDownNoBolt) {
  ownEverything(6, 1);
  play();
  game().frames(50);
  // Every smash would call down a bolt, but a whirl smashes nothing.
  fixChance(0);
  Malpa& monkey = firstMonkey();
  Hit::launch<WhirlHit>(110, monkey.position(), 1);
  ASSERT_TRUE(game().runUntil([&] { return monkey.IsKilled(); }, 5));
  std::size_t mostHits = 0;
  ASSERT_TRUE(game().runUntil([&] {
    // The condition is tested again and again while the game runs, so this keeps the highest
    // number of hits alive at one time. It must be read over the whole whirl, as a bolt's ring
    // could be gone by the end.
    mostHits = std::max(mostHits, HitFactory::liveCount());
    return !HitFactory::IsWorking();
  }));
  EXPECT_EQ(mostHits, 1U) << "a bolt's ring";
}

TEST_F(Hammers, ABoltSmashesAMonkeyThatHasComeIntoTheField) {
  play();
  Malpa& monkey = firstMonkey();
  // The bolt is called down only once the monkey is part of the wave and in range, so that it has
  // a target.
  framesUntil([&] { return monkey.IsInWave() && monkey.isInRange(); });
  Lightining::makeStorm();
  game().frames(2);
  ASSERT_EQ(inScene<Hit>().size(), 1U);
  EXPECT_TRUE(inScene<Hit>()[0]->isSmash(monkey));
  EXPECT_TRUE(monkey.IsKilled());
}

TEST_F(Hammers, HerHeadFollowsAMonkeyInFrontOfHerOnlySoFar) {
  play();
  Malpa& monkey = firstMonkey();
  // A walking monkey would change the angle between the updates.
  monkey.Stop();
  const auto turnTowards = [&](double degrees) {
    const double heading = base::toRadians(Mlotek::instance()->RotationY() + degrees);
    // The angle is measured from the way she faces, and 0 points along z, hence the sine for x and
    // the cosine for z.
    monkey.setPosition(base::Vec3(std::sin(heading), 0, std::cos(heading)) * 1500.0);
    // The head turns a little with each update, so it needs many to settle.
    for (int step = 0; step < 100; ++step) {
      Mlotek::instance()->update();
    }
    return rig().glowaMesh->rotationY();
  };
  EXPECT_NEAR(turnTowards(30), 30, 1);
  // At -80 the head stops at its limit of -60. At 120 the monkey is behind her, and the head goes
  // back to the middle instead of staying at the limit.
  EXPECT_NEAR(turnTowards(-80), -60, 0.1);
  EXPECT_NEAR(turnTowards(120), 0, 0.1);
}

TEST_F(Hammers, EveryMoodRunsFiveTimesAndEndsAtRest) {
  play();
  // The stars choose the group of moods and the chance picks one within it: with two stars, 0.4
  // gives the 6 second mood and 0.6 the one of 7.6.
  const struct {
    unsigned stars;
    double chance;
    double seconds;
  } moods[] = {{0, 0, 14.5},  {1, 0, 8},     {2, 0.4, 6}, {2, 0.6, 7.6},
               {3, 0.2, 7.5}, {3, 0.5, 9.5}, {3, 0.7, 17}};
  for (const auto& mood : moods) {
    SCOPED_TRACE(testing::Message() << mood.stars << " stars, chance " << mood.chance);
    fixChance(mood.chance);
    Mlotek::instance()->PlayMoodAnim(mood.stars);
    EXPECT_THAT(sounds(), Contains("/music/inne/mood/w" + std::to_string(mood.stars) + ".mp3"));
    int frames = 0;
    // Only the hammer animations are advanced, not the whole game. The bound of 2000 steps is 40
    // seconds, well beyond the longest mood, so a chain that did not end would fail the check
    // below instead of hanging.
    for (; ui::hammerAnimations().size() > 0 && frames < 2000; ++frames) {
      ui::hammerAnimations().advance(0.02);
    }
    // Each step of a chain ends on a whole frame.
    EXPECT_NEAR(frames * 0.02, mood.seconds + 0.15, 0.16);
    const MlotekRig& parts = rig();
    for (const scene::Node* part : std::initializer_list<const scene::Node*>{
             Mlotek::instance(), parts.bodyActor.get(), parts.mlotActor.get(), parts.tail.get(),
             parts.legs.get(), parts.glowaMesh.get(), Mlotek::MlotMesh().get()}) {
      // A rotation of length 0 means no turn about any axis. The next mood starts from this pose,
      // so a leftover turn would carry over.
      EXPECT_EQ(glm::length(part->rotation()), 0) << part->name;
    }
    EXPECT_EQ(parts.glowaMesh->x(), 0);
    EXPECT_EQ(parts.mlotek->y(), 0);
  }
}

TEST_F(Hammers, EveryJumpOfAChainIsHeard) {
  play();
  // With three stars this picks the 17 second chain, which is still running at both checks, 30 and
  // 105 frames in.
  fixChance(0.7);
  Mlotek::instance()->PlayMoodAnim(3);
  game().frames(30);
  for (int jump = 0; jump < 2; ++jump) {
    EXPECT_THAT(sounds(), Contains("/music/inne/fly/fly.mp3"));
    game().frames(75);
  }
}

} // namespace
} // namespace game
