/*
 * Follows enemies through their lives frame by frame: pace, landing, bananas, leaving the wave and
 * the level, sounds and limb movement. Most cases spawn an enemy on an empty level and compare
 * positions or counters after a known number of frames. The rig fixture drives a mesh and its
 * animator without an enemy, and the last fixture sends the game's own level records along their
 * paths. Random draws, playing sounds and the banana count are shared, so cases set the draw
 * before spawning and clear the sounds between rounds.
 */
#include "EnemyTest.h"
#include "game/Animation/Animations.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/Malpa/MonkeyModel.h"
#include "game/Enemies/Malpa/RocketModel.h"
#include "game/Main.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/Music/GameMusic.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "runtime/Random.h"
#include "support/Failures.h"
#include "support/Frames.h"
#include "support/Vectors.h"

namespace game {
namespace {

using Enemy = EnemyTest;

/// In world units a frame, inside the field.
const std::pair<EnemyKind, double> speeds[] = {
    {kinds::monkey, 3}, {kinds::gorilla, 3}, {kinds::bike, 6}, {kinds::rocket, 12}};

TEST_F(Enemy, MovesAtItsKindsSpeedAndTwiceAsFastOutsideTheField) {
  for (const auto& [kind, speed] : speeds) {
    // One start lies inside the field and one outside. From 1900 a rocket covers 10 * 12 * 2 = 240
    // units and is still outside at 1660, so the doubled pace holds for the whole measurement.
    for (const auto& [start, haste] : {std::pair{1000.0, 1}, {1900.0, 2}}) {
      Malpa& enemy = spawn(kind, {{start, 500}, {-900, 500}});
      game().frames(10);
      EXPECT_NEAR(start - enemy.x(), 10 * speed * haste, 0.2) << kind.label << " from " << start;
      enemy.reset();
    }
  }
}

TEST_F(Enemy, OnTheLastLevelEveryKindIsATenthFasterAndTheLevelBeforeIsNot) {
  // The last level first, so that its pace cannot linger into the next play.
  for (const auto& [nr, pace] : {std::pair{16, 1.1}, {15, 1.0}}) {
    playEmptyLevel(nr, TimeOfDay::NIGHT);
    // The set-up did this for its own level alone; each newly played level brings its terrain
    // back.
    World::teren->disposeTeren();
    for (const auto& [kind, speed] : speeds) {
      Malpa& enemy = spawn(kind, {{1000, 500}, {-900, 500}});
      game().frames(10);
      EXPECT_NEAR(1000 - enemy.x(), 10 * speed * pace, 0.2) << kind.label << " on level " << nr + 1;
      enemy.reset();
    }
  }
}

TEST_F(Enemy, ARocketFliesAsARocketWhateverMovementAndHelmetItsRecordGives) {
  using enum MonkeyMoveTypes;
  // Each record contradicts the rocket in one way. A bike's pace would give 60 units and not 120,
  // a parachute would start it at a height of 1000 and not 50, and a helmet would add its mesh.
  const EnemyKind rockets[] = {
      {"rocket, bike", MonkeyMeshTypes::ROCKET, JAZDA},
      {"rocket, parachute", MonkeyMeshTypes::ROCKET, LATANIE},
      {"rocket, helmet", MonkeyMeshTypes::ROCKET, CHODZENIE, MonkeyHitTypes::MONKEY_WITH_HELMET}};
  for (const EnemyKind& kind : rockets) {
    Malpa& rocket = spawn(kind, {{1000, 500}, {-900, 500}});
    game().frames(10);
    EXPECT_NEAR(1000 - rocket.x(), 10 * 12, 0.2) << kind.label;
    EXPECT_EQ(rocket.y(), 50) << kind.label;
    EXPECT_THAT(meshes(rocket, "kask"), testing::IsEmpty()) << kind.label;
    rocket.reset();
  }
}

TEST_F(Enemy, AParachutistLandsShortOfItsPointAndDropsTheParachute) {
  Malpa& enemy = spawn(kinds::helmetParachute, {{1000, 500}, {0, 500}, {-900, 500}});
  EXPECT_EQ(enemy.y(), 1000);
  // The descent is as long as it is high: 1000 down over the 1000 units to the second point. At a
  // height of 40 it is therefore about 40 units short of that point.
  ASSERT_TRUE(game().runUntil([&] { return enemy.y() < 40; }));
  EXPECT_NEAR(enemy.x(), 40, 3);
  EXPECT_THAT(meshes(enemy, "spadochron"), testing::IsEmpty());
  game().frames(14);
  // Off the enemy but still in the scene. The dropped parachute is there after 14 frames and gone
  // after 17.
  EXPECT_THAT(meshes(*World::scene, "spadochron"), testing::SizeIs(1));
  game().frames(3);
  EXPECT_THAT(meshes(*World::scene, "spadochron"), testing::IsEmpty());
  // Landing costs the parachute alone; the helmet stays on.
  EXPECT_THAT(meshes(enemy, "kask"), testing::SizeIs(1));
}

TEST_F(Enemy, TakesWhatBananasThereAreAndLeavesItsWaveAtTheEdgeOfTheField) {
  // What is taken is the smaller of the bananas left and the load of the kind, one for a monkey
  // and two for a gorilla. A gorilla that finds one takes one; the sign appears when there are
  // none.
  struct Case {
    EnemyKind kind;
    unsigned atCentre;
    unsigned taken;
    bool sign;
  };
  for (const Case& each : {Case{kinds::monkey, 3, 1, false}, Case{kinds::monkey, 0, 0, true},
                           Case{kinds::gorilla, 3, 2, false}, Case{kinds::gorilla, 1, 1, false},
                           Case{kinds::gorilla, 0, 0, true}}) {
    SCOPED_TRACE(testing::Message() << each.kind.label << " with " << each.atCentre << " left");
    Poziom::BananasCount.setValue(each.atCentre);
    Malpa& enemy = spawn(each.kind, throughTheCentre);
    // The attack phase ends on arrival at the bananas, about 77 units before the centre, whether
    // or not anything was there to take.
    ASSERT_TRUE(game().runUntil([&] { return !enemy.AtakPhase(); }));
    EXPECT_NEAR(enemy.x(), 77, 4);
    EXPECT_EQ(enemy.IleBananow(), each.taken);
    EXPECT_EQ(Poziom::BananasCount.Value(), each.atCentre - each.taken);

    // What it holds up over its head: the bananas it carries, or the sign that there were none.
    const auto overHead = [&] { return under<scene::Billboard>(enemy); };
    const auto held = overHead();
    ASSERT_EQ(held.size(), each.taken + (each.sign ? 1 : 0));
    if (each.sign) {
      // Where the first banana would be, and fading out, slowly at first, in three and a half
      // seconds.
      const scene::Billboard& sign = *held.front();
      EXPECT_EQ(sign.y(), each.kind.mesh == MonkeyMeshTypes::GORILA ? 180 : 90);
      EXPECT_NEAR(sign.material->alpha(), 1, 0.01);
      // At 50 frames a second the fade takes 175 frames. Halfway, the loss is the cube of one
      // half, 0.125, and not the half that an even fade would show.
      game().frames(87);
      EXPECT_NEAR(sign.material->alpha(), 1 - 0.125, 0.02);
      // 170 frames in, the sign is faint but still there; ten more take it past 175.
      game().frames(83);
      EXPECT_THAT(overHead(), testing::SizeIs(1));
      EXPECT_GT(sign.material->alpha(), 0);
      game().frames(10);
      EXPECT_THAT(overHead(), testing::IsEmpty());
    }

    ASSERT_TRUE(game().runUntil([&] { return !enemy.IsInWave(); }));
    // The wave is left just outside the field, long before the enemy itself goes at the terrain's
    // edge.
    EXPECT_NEAR(enemy.x(), -1006, 6);
    // The edge is at 2000, though the route runs on to -2500. Once the bananas have been visited,
    // crossing it removes the enemy within a frame.
    ASSERT_TRUE(game().runUntil([&] { return enemy.x() < -2000; }));
    EXPECT_TRUE(runUntilGone(enemy, 1));
  }
}

TEST_F(Enemy, OnlyAPathNearTheCentreTakesBananasAndTheEndOfAnyPathRemovesTheEnemy) {
  const unsigned all = Poziom::BananasCount.Value();
  // A path of one point ends where it begins, so the enemy goes on its first frame and must leave
  // the wave as well.
  Malpa& lost = spawn(kinds::monkey, {{600, 300}});
  game().frames(1);
  EXPECT_FALSE(lost.hasEntered());
  EXPECT_FALSE(lost.IsInWave());

  // Still on its way to the bananas, so the terrain's edge does not stop it.
  Malpa& wide = spawn(kinds::monkey, {{600, 300}, {-2500, 300}});
  // Stops at either event, so that the checks below can tell which one came first.
  ASSERT_TRUE(game().runUntil([&] { return wide.x() < -2450 || !wide.hasEntered(); }, 2000));
  EXPECT_TRUE(wide.hasEntered());
  EXPECT_TRUE(wide.AtakPhase());
  EXPECT_TRUE(wide.IsInWave());
  // The last 50 units at the doubled pace of 6 a frame take about nine frames.
  EXPECT_TRUE(runUntilGone(wide, 10));
  EXPECT_FALSE(wide.IsInWave());
  EXPECT_EQ(Poziom::BananasCount.Value(), all);

  // A path 50 units off the centre still counts as reaching the bananas, while one 300 off does
  // not.
  Malpa& near = spawn(kinds::monkey, {{600, 50}, {-2500, 50}});
  ASSERT_TRUE(game().runUntil([&] { return !near.AtakPhase(); }));
  EXPECT_LT(near.x(), 80);
  EXPECT_EQ(near.IleBananow(), 1U);
  EXPECT_EQ(Poziom::BananasCount.Value(), all - 1);
  EXPECT_TRUE(game().runUntil([&] { return near.x() < -1500; }));
}

TEST_F(Enemy, ACarrierWhosePathEndsOnTheFieldCarriesItsBananaOffThere) {
  // With a single banana in the level, the thief takes the last one and the loss depends on it
  // alone.
  Poziom::maxBananow = 1;
  Poziom::BananasCount.setValue(1);
  // Its path ends at the bananas, well inside the field.
  Malpa& thief = spawn(kinds::monkey, {{600, 0}, {0, 0}});
  ASSERT_TRUE(game().runUntil([&] { return thief.IleBananow() == 1; }));
  // Taking the last banana does not decide the level yet; that comes when the thief is gone.
  EXPECT_FALSE(Poziom::outcome().has_value());

  base::Vec2 lastSeen{thief.x(), thief.z()};
  ASSERT_TRUE(game().runUntil([&] {
    // The position is recorded just while the enemy is in the level, so the value left over is
    // from its last frame there.
    if (thief.hasEntered()) {
      lastSeen = {thief.x(), thief.z()};
    }
    return !thief.hasEntered();
  }));
  EXPECT_LT(glm::length(lastSeen), 20);
  EXPECT_EQ(Poziom::BananasCount.Value(), 0U);
  ASSERT_TRUE(Poziom::outcome().has_value());
  EXPECT_FALSE(Poziom::outcome()->won);
}

TEST_F(Enemy, AWalkerLandsOnThe33rdFrameOfEachHopAndTwoLandingsInFiveAreHeard) {
  const std::pair<double, const char*> draws[] = {
      {0.1, "/music/monkey/jump1.mp3"}, {0.3, "/music/monkey/jump2.mp3"}, {0.5, nullptr}};
  for (const auto& [draw, heard] : draws) {
    runtime::setRandomSource([draw] { return draw; });
    Malpa& walker = spawn(kinds::monkey);
    // Stops on the first frame in the air, which is the count's frame one. Another 31 make the
    // 32nd, still up, and one more the 33rd, on the ground.
    ASSERT_TRUE(game().runUntil([&] { return walker.y() > 0; }));
    for (int hop = 0; hop < 2; ++hop) {
      game().frames(31);
      EXPECT_GT(walker.y(), 0) << draw;
      game().frames(1);
      EXPECT_EQ(walker.y(), 0) << draw;
      if (heard) {
        EXPECT_EQ(playing(heard), 1) << draw;
      } else {
        EXPECT_THAT(sounds(), testing::Each(testing::Not(testing::HasSubstr("jump")))) << draw;
      }
      // Steps past the landing to the first frame in the air of the next hop, so the same counts
      // fit again.
      game().frames(2);
    }
    walker.reset();
    // Otherwise a landing heard in this round could still be among the sounds of the next.
    GameMusic::stopAllMusic();
  }
}

TEST_F(Enemy, AKilledCarrierGivesItsBananasBackWhenItIsGone) {
  const unsigned all = Poziom::BananasCount.Value();
  for (const Blow blow : {Blow::Smash, Blow::Whirl}) {
    Malpa& enemy = spawn(kinds::gorilla, throughTheCentre);
    // By now it has carried its two bananas off the field, so they are given back even after the
    // wave has let it go.
    ASSERT_TRUE(game().runUntil([&] { return !enemy.IsInWave(); }));
    strike(enemy, blow);
    game().frames(50);
    // The blow itself returns nothing: 50 frames later the bananas are still missing, and they
    // come back with the enemy's removal.
    EXPECT_EQ(Poziom::BananasCount.Value(), all - 2);
    ASSERT_TRUE(runUntilGone(enemy));
    EXPECT_EQ(Poziom::BananasCount.Value(), all);
  }
}

TEST_F(Enemy, AThrownEnemyCriesOutOnceWhileASmashedOneIsSilent) {
  // Counts cries of any number, so a second one from a different file would show up too.
  const auto cries = [] {
    return std::ranges::count_if(
        sounds(), [](const std::string& path) { return path.starts_with("/music/monkey/hit"); });
  };
  // Each quarter of the draw has its own cry, from its lower end on.
  const std::pair<double, const char*> draws[] = {{0, "/music/monkey/hit1.mp3"},
                                                  {0.25, "/music/monkey/hit2.mp3"},
                                                  {0.5, "/music/monkey/hit3.mp3"},
                                                  {0.75, "/music/monkey/hit4.mp3"},
                                                  {0.99, "/music/monkey/hit4.mp3"}};
  for (const auto& [draw, cry] : draws) {
    runtime::setRandomSource([draw] { return draw; });
    // A step apart, so that the same ring throws both.
    Malpa& first = spawn(kinds::monkey);
    Malpa& second = spawn(kinds::monkey);
    ASSERT_TRUE(game().runUntil([&] { return second.x() < 700; }));
    // Aimed at the first, but the second is close enough behind to be thrown as well. Two victims,
    // yet one cry in total.
    strike(first, Blow::Graze);
    ASSERT_TRUE(game().runUntil([&] { return first.IsKilled() && second.IsKilled(); }, 20));
    EXPECT_EQ(playing(cry), 1) << draw;
    EXPECT_EQ(cries(), 1) << draw;
    first.reset();
    second.reset();
    // A ring still at work could throw the next pair before its own strike.
    ASSERT_TRUE(game().runUntil([] { return !HitFactory::IsWorking(); }));
    GameMusic::stopAllMusic();
  }

  Malpa& smashed = spawnWithinReach(kinds::monkey);
  strike(smashed, Blow::Smash);
  ASSERT_TRUE(game().runUntil([&] { return smashed.IsKilled(); }, 20));
  // The squash starts a frame after the kill, so a cry that came with it would be caught here.
  game().frames(1);
  EXPECT_EQ(cries(), 0);
}

TEST_F(Enemy, ThrownBeyondTheTerrainsEdgeItIsGoneAtOnceAndARocketDoesNotBlowUp) {
  // Struck from the side of the centre, so that the throw carries it out.
  const auto throwOut = [this](Malpa& enemy) {
    // The sign puts the hit on the centre's side. At x = -1900 it is -1, so the hit starts nearer
    // the centre and pushes towards -2000. Ten units beyond smash distance makes it a throw and
    // not a smash.
    const double outward = enemy.x() < 0 ? -1 : 1;
    const base::Vec3 aside(Mlotek::SmashDistance() + 10, 0, 0);
    Hit::launch<StandardHit>(95, enemy.position() - outward * aside, 1, 100);
    ASSERT_TRUE(game().runUntil([&] {
      return std::max(std::abs(enemy.x()), std::abs(enemy.z())) > 2000 || !enemy.hasEntered();
    }));
    EXPECT_TRUE(enemy.IsKilled());
    // Passing the edge and removal may fall on neighbouring frames, so one more is allowed.
    game().frames(1);
    EXPECT_FALSE(enemy.hasEntered());
  };
  const unsigned all = Poziom::BananasCount.Value();
  Malpa& carrier = spawn(kinds::monkey, throughTheCentre);
  ASSERT_TRUE(game().runUntil([&] { return carrier.x() < -1900; }, 2000));
  ASSERT_EQ(Poziom::BananasCount.Value(), all - 1);
  throwOut(carrier);
  // The banana comes back by this way out too.
  EXPECT_EQ(Poziom::BananasCount.Value(), all);

  throwOut(spawn(kinds::rocket, {{1950, 0}, {0, 0}}));
  // Long enough for the throwing ring to finish, so that a live hit found now would be the
  // explosion.
  game().frames(100);
  EXPECT_EQ(HitFactory::liveCount(), 0U) << "it blew up";
}

TEST_F(Enemy, TheMotorSoundsOnceAndWaitsForARideToEndBeforeItStartsAgain) {
  const auto motor = testing::Contains("/music/inne/motor.mp3");
  // Three legs of 1900 units at 6 a frame give about 950 frames of riding, enough to outlast the
  // motor sound and the wait after it.
  const Route toAndFro{{950, -400}, {-950, -400}, {950, -400}, {-950, -400}};
  Malpa& rider = spawn(kinds::bike, toAndFro);
  game().frames(1);
  EXPECT_THAT(sounds(), motor);
  ASSERT_TRUE(game().runUntil([&] { return !testing::Value(sounds(), motor); }));
  game().frames(100);
  EXPECT_THAT(sounds(), testing::Not(motor)) << "still riding, so not started again";
  ASSERT_TRUE(rider.hasEntered());

  // The reset ends the ride, and that is what allows the sound to start again for the next rider.
  rider.reset();
  spawn(kinds::bike, toAndFro);
  game().frames(1);
  EXPECT_THAT(sounds(), motor) << "a ride has ended since";
}

TEST_F(Enemy, AResetCancelsTheEntry) {
  Malpa& enemy = spawn(kinds::monkey);
  enemy.reset();
  // Entry does not happen at once but on a later frame. Two requests are pending here, and the one
  // reset has to cancel both.
  enemy.Dodaj(level());
  enemy.Dodaj(level());
  enemy.reset();
  game().frames(5);
  EXPECT_EQ(enemy.parent(), nullptr);
}

TEST_F(Enemy, LimbsSwingToTheirLimitsAndRestForAFrame) {
  runtime::setRandomSource([] { return 0.5; });
  struct Pose {
    EnemyKind kind;
    int steps;
    std::array<double, 5> armsLegsAndSway;
  };
  // Limbs turn 3 degrees a frame. A monkey's left arm goes from 0 to 90 in 30 frames, rests on the
  // 31st and is back at 87 on the 32nd. A gorilla starts in mid-swing, reaches 45 in 15 frames,
  // rests, and needs 30 more for the 90 degrees to the other side, which makes 46.
  const Pose poses[] = {
      {kinds::monkey, 15, {0, 45, 45, -45, 0}},     {kinds::monkey, 31, {0, 90, 45, -45, 0}},
      {kinds::monkey, 32, {3, 87, 42, -42, 0}},     {kinds::gorilla, 16, {-45, 45, 45, -45, -12}},
      {kinds::gorilla, 46, {45, -45, -45, 45, 12}},
  };
  for (const Pose& pose : poses) {
    const EnemyMeshBuilder& rig = spawn(pose.kind).model;
    // The extra frame is the one on which the enemy begins to walk, since it has just entered and
    // not yet taken a step.
    game().frames(1 + pose.steps);
    EXPECT_EQ((std::array{rig.PReka().rotationX(), rig.LReka().rotationX(), rig.PNoga().rotationX(),
                          rig.LNoga().rotationX(), rig.Body().rotationZ()}),
              pose.armsLegsAndSway)
        << pose.kind.label << " after " << pose.steps;
  }
}

using LimbAngles = std::array<double, 4>;

/// A monkey's rig of its own, in no level. With every draw at 0.25 a walk never shakes its head,
/// and a fall's shakes turn the head about the vertical axis.
class MonkeyRig : public EnemyTest {
protected:
  void SetUp() override {
    // The level is played first, then the draw is fixed, and the model is fetched last, once the
    // game is running.
    EnemyTest::SetUp();
    runtime::setRandomSource([] { return 0.25; });
    rig.setModel(*Grafika::GetMalpaModel());
  }

  /// Arms, then legs, right before left.
  LimbAngles limbs() const {
    return {rig.PReka().rotationX(), rig.LReka().rotationX(), rig.PNoga().rotationX(),
            rig.LNoga().rotationX()};
  }

  EnemyMeshBuilder rig;
  // Refers into the rig and so has to be declared after it, because members are initialised in the
  // order of their declaration.
  EnemyMeshAnimator& animator = rig.animator();
};

TEST_F(MonkeyRig, AWalkGoesOnWhereItStoppedAfterAPauseRaisedArmsOrARest) {
  animator.playMove();
  // The first step's 30 frames, its frame at rest and 9 of the second step.
  game().frames(40);
  // Nine frames at 3 degrees into the second step: the right arm has risen to 27, the left has
  // dropped from 90 to 63, and the legs have come in from 45 to 18.
  EXPECT_EQ(limbs(), (LimbAngles{27, 63, 18, -18}));
  animator.Pause();
  game().frames(10);
  EXPECT_EQ(limbs(), (LimbAngles{27, 63, 18, -18}));
  animator.playMove();
  game().frames(1);
  EXPECT_EQ(limbs(), (LimbAngles{30, 60, 15, -15})) << "the same step, on from where it stopped";

  animator.playHit();
  game().frames(20);
  EXPECT_EQ(limbs(), (LimbAngles{90, 90, 15, -15})) << "arms up, and nothing playing";
  animator.playMove();
  game().frames(1);
  // Each limb heads for the target of the interrupted step from wherever it is now. The right arm
  // is already at 90 and stays, the left comes down by 3, and the legs go on from 15.
  EXPECT_EQ(limbs(), (LimbAngles{90, 87, 12, -12}));

  animator.playIdle();
  // The rest pose is taken at once, without a frame in between.
  EXPECT_EQ(limbs(), (LimbAngles{0, 0, 0, 0}));
  game().frames(1);
  // The left arm's target in this step is 0, so it does not move, while the others set off from
  // rest.
  EXPECT_EQ(limbs(), (LimbAngles{3, 0, -3, 3})) << "the same step, on from the rest pose";
}

TEST_F(MonkeyRig, AFallShakesTheHeadThreeTimesThenTellsEachOnceAndRestsWithNothingPlaying) {
  animator.playMove();
  game().frames(10);
  const LimbAngles walking = limbs();

  std::vector<std::string> upAgain;
  Listener first(upAgain, "first");
  Listener second(upAgain, "second");
  animator.playFallen(first.callback());
  animator.playFallen(second.callback());
  // Registering the first listener again does not make it fire twice. It moves behind the second,
  // which gives the order expected below.
  animator.playFallen(first.callback());
  int frames = 0;
  int turns = 0;
  double lastMove = 0;
  double widest = 0;
  for (double head = 0; upAgain.empty() && frames < 300; ++frames) {
    game().frames(1);
    if (upAgain.empty()) {
      EXPECT_EQ(limbs(), walking) << "only the head moves";
    }
    const double move = rig.Glowa().rotationY() - head;
    // A turn is a change of sign between two movements. Frames without movement leave the last one
    // in place, so a pause at the limit does not hide the turn.
    turns += move * lastMove < 0 ? 1 : 0;
    lastMove = move != 0 ? move : lastMove;
    head = rig.Glowa().rotationY();
    widest = std::max(widest, std::abs(head));
  }
  // Three shakes of 0.8 s, each turning back at 30 degrees to one side and the other, twice.
  EXPECT_NEAR(frames, 120, 2);
  // Between shakes the head comes back from one side and goes on to the other in the same
  // direction, so the joins add no turns.
  EXPECT_EQ(turns, 3 * 4);
  EXPECT_EQ(widest, 30);
  EXPECT_EQ(upAgain, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(limbs(), (LimbAngles{0, 0, 0, 0}));
  EXPECT_EQ(rig.Glowa().rotationY(), 0);

  // A shake or walk left running would show in these frames, and so would a second call to a
  // listener.
  game().frames(60);
  EXPECT_EQ(limbs(), (LimbAngles{0, 0, 0, 0}));
  EXPECT_EQ(rig.Glowa().rotationY(), 0);
  EXPECT_EQ(upAgain.size(), 2U);
}

TEST_F(MonkeyRig, AWalkingMonkeyShakesItsHeadOnADrawBelowAHundredthEvenAfterALevelCutAShakeShort) {
  EnemyMeshBuilder gorilla;
  gorilla.setModel(*Grafika::GetGorylModel());
  // Walks beside the monkey under the same draws, so that the comparison differs in the kind
  // alone.
  gorilla.animator().playMove();
  animator.playMove();
  // About either axis: the walk's shake draws its own.
  const auto turn = [](const scene::Node& head) {
    return std::max(std::abs(head.rotationY()), std::abs(head.rotationZ()));
  };
  // The widest turn of each head over the frames.
  const auto turns = [&](int frames) {
    std::array<double, 2> widest{};
    for (int i = 0; i < frames; ++i) {
      game().frames(1);
      widest = {std::max(widest[0], turn(rig.Glowa())), std::max(widest[1], turn(gorilla.Glowa()))};
    }
    return widest;
  };

  // Just above the limit of 0.01, and just below it further down. Over 100 frames the first must
  // not move either head at all.
  runtime::setRandomSource([] { return 0.0101; });
  EXPECT_EQ(turns(100), (std::array<double, 2>{0, 0}));
  runtime::setRandomSource([] { return 0.0099; });
  EXPECT_EQ(turns(60), (std::array<double, 2>{30, 0})) << "a gorilla does not shake its head";

  // A level that ends takes the game's tweens with it, halfway through a shake.
  ASSERT_TRUE(game().runUntil([&] { return turn(rig.Glowa()) > 10; }, 40));
  Animations::End();
  // If the rig still took itself to be shaking after its tween was ended, no new shake would start
  // and the head would not reach 30 again.
  EXPECT_EQ(turns(60), (std::array<double, 2>{30, 0}));
}

/// In alphabetical order.
std::vector<std::string> namesOf(const std::vector<const scene::Mesh*>& parts) {
  std::vector<std::string> names;
  for (const scene::Mesh* part : parts) {
    names.push_back(part->name);
  }
  // Makes the comparison independent of the order in which the parts hang in the tree.
  std::ranges::sort(names);
  return names;
}

TEST_F(MonkeyRig, RebuiltForAnotherKindItHoldsThatKindsPartsAloneAndTakesAMaterialForItself) {
  // The monkey's rig becomes a rocket's, then a gorilla's.
  rig.setRocketModel(*Grafika::GetRocketModel());
  // The match is exact, so a limb left over from the monkey would fail it just as a missing part
  // would.
  EXPECT_THAT(namesOf(meshes(rig.root())), testing::ElementsAre("body", "fire", "head"));
  EXPECT_TRUE(rig.isRocketModel());

  rig.setModel(*Grafika::GetGorylModel());
  const auto gorilla = meshes(rig.root());
  EXPECT_THAT(namesOf(gorilla),
              testing::ElementsAre("body", "head", "lArm", "lLeg", "rArm", "rLeg"));
  EXPECT_FALSE(rig.isRocketModel());

  EnemyMeshBuilder other;
  // Built from the same model as the rig, so a material changed in place, and not replaced on the
  // rig's own meshes, would show up here.
  other.setModel(*Grafika::GetGorylModel());
  const base::Ref<scene::Material> texture = other.Material();
  const auto white = base::make<scene::ColorMaterial>(0xFFFFFF);
  // White comes first and sets the two gorillas apart; the second round gives the rig the material
  // that the other one has been using throughout.
  for (const auto& material : {base::Ref<scene::Material>(white), texture}) {
    rig.setMaterial(material);
    EXPECT_EQ(rig.Material(), material);
    for (const scene::Mesh* part : gorilla) {
      EXPECT_EQ(part->material, material) << part->name;
    }
    for (const scene::Mesh* part : meshes(other.root())) {
      EXPECT_EQ(part->material, texture) << "the other gorilla's " << part->name;
    }
  }
}

TEST_F(Enemy, ARecordOfNoKnownKindIsAnError) {
  // The movement value is cast from a number that has no kind of its own, and the message has to
  // name both numbers of the record.
  const EnemyKind swimmer{"", MonkeyMeshTypes::MONKEY, static_cast<MonkeyMoveTypes>(3)};
  EXPECT_THAT([&] { spawn(swimmer); },
              failsWith("Can't return sequencer for monkey type: 0 and movement type: 3"));
}

/// One level, on its own terrain.
class LevelRecords : public EnemyTest, public testing::WithParamInterface<int> {
  // Replaces the base set-up without calling it, so no first level is played and the terrain stays
  // in place.
  void SetUp() override { drive::saves::returningPlayer(); }
};

TEST_P(LevelRecords, EveryEnemyGetsToTheEndOfItsPath) {
  // Called for its effect alone, before the records are read.
  game();
  const MemPoziom& records = Main::Poziomy().front().Get(GetParam());
  playEmptyLevel(GetParam(), records.LowestTimeOfDay());
  // Enough that the walkers cannot carry off the last one, which would lose the level while others
  // are still on their way.
  Poziom::BananasCount.setValue(10'000);

  // Position and phase are copied while the enemy is in the level, since the checks run after it
  // has gone.
  struct Walker {
    base::Ref<Malpa> enemy = base::make<Malpa>();
    base::Vec2 lastSeen{0};
    bool reachedBananas = false;
  };
  // Each element runs its own initialiser, so every walker has an enemy to itself.
  std::vector<Walker> walkers(records.malpy.size());
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    walkers[i].enemy->UseSettings(level(), records.malpy[i]);
    walkers[i].enemy->Dodaj(level());
  }
  const auto allGone = [&] {
    bool gone = true;
    // Goes through all walkers even when one is known to be still there, because the loop also
    // records where each was last seen.
    for (Walker& walker : walkers) {
      if (walker.enemy->hasEntered()) {
        walker.lastSeen = {walker.enemy->x(), walker.enemy->z()};
        walker.reachedBananas = !walker.enemy->AtakPhase();
      }
      gone = gone && !walker.enemy->hasEntered() && !walker.enemy->IsInWave();
    }
    return gone;
  };
  // Running out of frames is not reported here; the checks below name the record that is still in
  // the level.
  game().runUntil(allGone, 10'000);

  for (std::size_t i = 0; i < walkers.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "record " << i);
    const auto& [enemy, lastSeen, reachedBananas] = walkers[i];
    // Three endings count as arrival: within 20 units of the last point, over the terrain's edge
    // after visiting the bananas, or, for a rocket, within 130 of the centre. Leaving the terrain
    // without having been at the bananas fails.
    const bool atLastPoint = glm::distance(lastSeen, records.malpy[i].path.back()) < 20;
    // The second component holds the world's z.
    const bool offTheTerrain = std::max(std::abs(lastSeen.x), std::abs(lastSeen.y)) > 2000;
    const bool atTheHeroine = enemy->model.isRocketModel() && glm::length(lastSeen) < 130;
    EXPECT_FALSE(enemy->hasEntered());
    EXPECT_TRUE(atLastPoint || (reachedBananas && offTheTerrain) || atTheHeroine)
        << "last seen at " << lastSeen.x << ", " << lastSeen.y;
  }
}

// The upper bound is exclusive, so the levels run from 0 to 16.
INSTANTIATE_TEST_SUITE_P(Chapter1, LevelRecords, testing::Range(0, 17));

} // namespace
} // namespace game
