/*
 * Strikes freshly spawned enemies and checks their fate, score, coins, sounds and achievements. A
 * case spawns an enemy on the empty level of the base fixture, launches a hit, and steps the game
 * frame by frame until the enemy is gone or a limit runs out. Score, gold, achievements and live
 * hits are shared by the whole game, so cases zero them, compare before and after, or wait until
 * no hit is working. Later cases in a loop depend on that tidying up.
 */
#include "EnemyTest.h"
#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/GameAchievement.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/Main.h"
#include "game/MlotekPackage/Hits/ForwardHit.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "runtime/Random.h"
#include "support/Vectors.h"

namespace game {
namespace {

// Flattened and Thrown both mean killed and differ in whether the enemy is squashed. WalksOn is
// also the starting value, so it stands when nothing else was seen.
enum class Fate { Flattened, Thrown, Whirled, WalksOn };

// Counts the node itself as well as everything below it. Given the whole scene instead of an
// enemy, it also finds items that have come off and are still in the air.
std::size_t countItems(const scene::Node& node) {
  std::size_t count = dynamic_cast<const ExtrasBase*>(&node) ? 1 : 0;
  for (const auto& child : node.children()) {
    count += countItems(*child);
  }
  return count;
}

class HitRules : public EnemyTest {
protected:
  /// Strikes, and watches until the enemy is gone or has been back on its way for a while.
  Fate fateAfter(Blow blow, Malpa& enemy) {
    strike(enemy, blow);
    Fate fate = Fate::WalksOn;
    // The condition doubles as an observer, run again as frames pass. The limit leaves room for
    // the longest survival: about 76 frames of flight and 120 of daze make 196, so a monkey that
    // gets up has been walking for some 60 frames by the end.
    game().runUntil(
        [&] {
          // Being carried is recognised by the parent node. Once seen it sticks: the second branch
          // leaves Whirled alone, even if the enemy counts as killed later on.
          if (dynamic_cast<const WhirlHit*>(enemy.parent())) {
            fate = Fate::Whirled;
          } else if (enemy.IsKilled() && fate != Fate::Whirled) {
            // Judged afresh on later frames, because the squash may begin a frame after the kill.
            // A smashed enemy can therefore read as Thrown for one frame before it settles on
            // Flattened.
            fate = enemy.scaleZ() < 1 ? Fate::Flattened : Fate::Thrown;
          }
          return !enemy.hasEntered();
        },
        260);
    // Catches both mismatches: an enemy that vanished without being seen killed or whirled, and a
    // killed one that is still there when the frames run out.
    EXPECT_EQ(enemy.hasEntered(), fate == Fate::WalksOn);
    return fate;
  }

  /// Until a helmet monkey that has been grazed lies dazed.
  void knockDown(Malpa& enemy) {
    strike(enemy, Blow::Graze);
    // Height has to be seen first. The enemy may stand at zero before the ring reaches it, so
    // waiting for zero straight away could end before the throw has begun.
    ASSERT_TRUE(game().runUntil([&] { return enemy.y() > 100; }));
    ASSERT_TRUE(game().runUntil([&] { return enemy.y() == 0; }));
    // Callers that time the daze must count these ten frames as part of it.
    game().frames(10);
  }
};

TEST_F(HitRules, EveryKindTakesEveryBlowAsItShould) {
  // With these hits and random numbers an enemy flies for 76 frames, past six labels, and an item
  // for about 70, past three.
  constexpr unsigned flight = 10 + 20 + 30 + 40 + 50 + 50;
  // Labels past the third do not count for an item, so it is worth 60 where a flight is worth 200.
  constexpr unsigned item = 10 + 20 + 30;
  // The captions score too: 300 for a smash at full power and 500 for a blast.
  constexpr unsigned monkey = 300 + 300;
  // 1100 in all, against 600 for a monkey.
  constexpr unsigned gorilla = 800 + 300;
  // A rocket has no smash score: flight and blast give 200 + 500 = 700 for either blow.
  constexpr unsigned rocket = flight + 500;
  // Score and coins default to zero, so a row that gives a fate alone also asserts that nothing
  // was earned.
  struct Outcome {
    Fate fate;
    unsigned score = 0;
    unsigned coins = 0;
  };
  // There is no whirl column, since the expectation is the same for every kind and is added in the
  // loop below.
  struct Row {
    EnemyKind kind;
    Outcome smashed;
    Outcome grazed;
  };
  using enum Fate;
  // Each lost item adds 60 points, but coins for it come with a smash alone. A helmet monkey on a
  // bike smashed gives 600 + 2 * 60 = 720 points and 5 + 2 + 3 = 10 coins; grazed, it gives 120
  // points and no coins. Parachute rows equal those on foot, because the parachute is gone by the
  // time of the blow, and the helmet flag changes nothing for a gorilla.
  const Row rows[] = {
      {kinds::monkey, {Flattened, monkey, 5}, {Thrown, flight}},
      {kinds::helmet, {Flattened, monkey + item, 5 + 2}, {WalksOn, item}},
      {kinds::bike, {Flattened, monkey + item, 5 + 3}, {Thrown, flight + item}},
      {kinds::helmetBike, {Flattened, monkey + 2 * item, 5 + 2 + 3}, {WalksOn, 2 * item}},
      {kinds::parachute, {Flattened, monkey, 5}, {Thrown, flight}},
      {kinds::helmetParachute, {Flattened, monkey + item, 5 + 2}, {WalksOn, item}},
      {kinds::gorilla, {Flattened, gorilla, 13}, {WalksOn}},
      {kinds::flaggedGorilla, {Flattened, gorilla, 13}, {WalksOn}},
      {kinds::bikeGorilla, {Flattened, gorilla + item, 13 + 3}, {WalksOn, item}},
      {kinds::parachuteGorilla, {Flattened, gorilla, 13}, {WalksOn}},
      {kinds::rocket, {Thrown, rocket}, {Thrown, rocket}},
  };
  // Fixed draws keep flight lengths, and with them the number of labels passed, the same on each
  // run.
  runtime::setRandomSource([] { return 0.75; });

  for (const Row& row : rows) {
    const std::pair<Blow, Outcome> cases[] = {
        {Blow::Smash, row.smashed}, {Blow::Graze, row.grazed}, {Blow::Whirl, {Whirled}}};
    for (const auto& [blow, expected] : cases) {
      SCOPED_TRACE(testing::Message() << row.kind.label << ", blow " << static_cast<int>(blow));
      // Both counters live on the level class and would carry over from the case before.
      Poziom::ScoreNumber.setValue(0);
      Poziom::ColectedGold.setValue(0);
      Malpa& enemy = spawnWithinReach(row.kind);

      EXPECT_EQ(fateAfter(blow, enemy), expected.fate);
      EXPECT_EQ(countItems(*World::scene), 0U);
      // A rocket's explosion is itself a live hit, so one remains after it blows up. A whirl takes
      // the rocket away without an explosion.
      const bool explodes = enemy.model.isRocketModel() && blow != Blow::Whirl;
      EXPECT_EQ(HitFactory::liveCount(), explodes ? 1U : 0U);
      // Takes survivors off the level too. The 150 frames that follow let points and coins still
      // under way be credited before the sums are read, and let a blast run out before the next
      // enemy comes.
      enemy.reset();
      game().frames(150);
      EXPECT_EQ(Poziom::ScoreNumber.Value(), expected.score);
      EXPECT_EQ(Poziom::ColectedGold.Value(), expected.coins);
      EXPECT_TRUE(SpellFactory::CanSpell());
    }
  }
}

TEST_F(HitRules, AMonkeySurvivesOneGrazeAndAGorillaAnyNumber) {
  // The first graze costs a monkey its helmet, and its bike with it, so the second finds it bare.
  // A gorilla's second graze ends like its first.
  const std::pair<EnemyKind, Fate> secondGraze[] = {{kinds::helmet, Fate::Thrown},
                                                    {kinds::helmetBike, Fate::Thrown},
                                                    {kinds::gorilla, Fate::WalksOn},
                                                    {kinds::bikeGorilla, Fate::WalksOn}};
  for (const auto& [kind, fate] : secondGraze) {
    SCOPED_TRACE(kind.label);
    Malpa& enemy = spawnWithinReach(kind);
    ASSERT_EQ(fateAfter(Blow::Graze, enemy), Fate::WalksOn);
    const base::Vec3 before = enemy.position();
    game().frames(10);
    // Ten frames at 3 units each. On a bike it would be 60, so this also shows that the riders
    // lost theirs.
    EXPECT_NEAR(std::hypot(enemy.x() - before.x, enemy.z() - before.z), 30, 0.1) << "on foot";
    EXPECT_EQ(fateAfter(Blow::Graze, enemy), fate);
    enemy.reset();
  }
}

TEST_F(HitRules, AGorillaKnockedBackWalksOnAsSoonAsItLands) {
  Malpa& gorilla = spawnWithinReach(kinds::gorilla);
  strike(gorilla, Blow::Graze);
  ASSERT_TRUE(game().runUntil([&] { return gorilla.y() > 100; }));
  ASSERT_TRUE(game().runUntil([&] { return gorilla.y() == 0; }));
  const base::Vec3 landed = gorilla.position();
  game().frames(10);
  // Walking covers 30 units in ten frames, whereas a dazed enemy would not have moved. The
  // tolerance is one frame's step, for the frame of landing.
  EXPECT_NEAR(std::hypot(gorilla.x() - landed.x, gorilla.z() - landed.z), 30, 3)
      << "it lay dazed like a monkey";
  EXPECT_FALSE(gorilla.IsKilled());
}

TEST_F(HitRules, WeakSmashesSpillFewerCoins) {
  // The first pair names the type that the bare braces take. The count does not climb steadily
  // with power, as 30 gives two coins and 50 gives one, but each stays below the five for full
  // power in the table above.
  for (const auto& [power, coins] : {std::pair{0, 1U}, {30, 2U}, {50, 1U}, {70, 3U}}) {
    Poziom::ColectedGold.setValue(0);
    Malpa& enemy = spawnWithinReach(kinds::monkey);
    Hit::launch<StandardHit>(60, enemy.position(), 1, power);
    game().frames(250);
    EXPECT_EQ(Poziom::ColectedGold.Value(), coins) << "power " << power;
  }
}

TEST_F(HitRules, AParachutistCannotBeHitBeforeItHasLanded) {
  Malpa& enemy = spawn(kinds::parachute);
  // The height is checked before each strike, so every ring starts while the enemy is more than
  // 400 up and has 50 frames to act.
  while (enemy.y() > 400) {
    strike(enemy, Blow::Smash);
    game().frames(50);
  }
  EXPECT_FALSE(enemy.WasHitted());
  // The parachute is still on.
  EXPECT_EQ(countItems(enemy), 1U);
}

TEST_F(HitRules, AMonkeySmashedWhileDazedStaysFlatAndItsNextDazeEnds) {
  Malpa& enemy = spawnWithinReach(kinds::helmet);
  knockDown(enemy);
  strike(enemy, Blow::Smash);
  ASSERT_TRUE(game().runUntil([&] { return enemy.scaleZ() < 1; }, 5));
  // The scale returns to normal either because the enemy was removed or because it stood up again.
  // The check after it tells the two apart.
  game().runUntil([&] { return enemy.scaleZ() == 1; });
  EXPECT_FALSE(enemy.hasEntered()) << "it stood up while it was dying";

  // The same object is used again, so anything left of the daze that the smash cut short would
  // disturb the timing below.
  spawnWithinReach(kinds::helmet, &enemy);
  knockDown(enemy);
  const double x = enemy.x();
  // With the ten frames from the knock-down this makes 115, just short of the end of the daze; the
  // next 15 make 130, just past it.
  game().frames(105);
  EXPECT_EQ(enemy.x(), x) << "a daze lasts 120 frames";
  game().frames(15);
  EXPECT_LT(enemy.x(), x);
}

TEST_F(HitRules, ARocketsBlastKillsWhatIsNearIt) {
  Malpa& rocket = spawnWithinReach(kinds::rocket);
  strike(rocket, Blow::Graze);
  game().frames(75);
  // Put under the rocket about when its flight of some 76 frames ends, and sent off along z. It is
  // still alive when the rocket goes, so its death afterwards belongs to the blast.
  Malpa& bystander = spawn(kinds::monkey, {{rocket.x(), rocket.z()}, {rocket.x(), 2000}});
  ASSERT_TRUE(runUntilGone(rocket, 30));
  EXPECT_FALSE(bystander.IsKilled());
  EXPECT_THAT(sounds(), testing::Contains("/music/inne/wybuch.mp3"));
  game().frames(30);
  EXPECT_TRUE(bystander.IsKilled());
}

TEST_F(HitRules, ARocketThatTheWaveSmashesLiesFlatInItsOwnColoursAndThenBlowsUp) {
  Malpa& rocket = spawnWithinReach(kinds::rocket);
  // Kept by reference, so the comparison below is about the very same material and not one that
  // looks alike.
  const base::Ref<scene::Material> colours = rocket.model.Material();
  // Fast and from just ahead, so that the wave meets the rocket while it is still small enough to
  // smash one in the air, and before the ring that it leaves where it starts can reach it.
  const base::Vec3 start(rocket.x() - 80, 0, rocket.z());
  Hit::launch<ForwardHit>(*Mlotek::instance(), 110, start, base::Vec3(300, 0, 0), 4, 100);
  ASSERT_TRUE(game().runUntil([&] { return rocket.IsKilled(); }, 5));

  const int blow = game().frame();
  // The squash begins on the next frame.
  game().frames(1);
  // Each flag turns false on the first bad frame and stays so. The removal is tested first, since
  // a rocket that has left says nothing about how it lay.
  bool flat = true;
  bool ownColours = true;
  ASSERT_TRUE(game().runUntil(
      [&] {
        if (!rocket.hasEntered()) {
          return true;
        }
        flat = flat && rocket.scaleZ() < 1;
        ownColours = ownColours && rocket.model.Material() == colours;
        return false;
      },
      200));
  // It lies still for 101 frames, and the fade, which leaves a rocket's colours, takes 16.
  EXPECT_NEAR(game().frame() - blow, 101 + 16, 2);
  EXPECT_TRUE(flat);
  EXPECT_TRUE(ownColours);
  EXPECT_THAT(sounds(), testing::Contains("/music/inne/wybuch.mp3"));
}

TEST_F(HitRules, AHitExactlyUnderAnEnemyThrowsItStraightUp) {
  // The repeated point makes the rocket's step zero for a frame.
  Malpa& rocket = spawn(kinds::rocket, {{500, 0}, {500, 0}, {900, 0}});
  Hit::launch<StandardHit>(95, rocket.position(), 1, 100);
  game().frames(30);
  // Hit and rocket share a point, so there is no sideways direction to push in, and x and z must
  // stay exactly where they were.
  EXPECT_THAT(rocket.position(), IsAt(500, rocket.y(), 0));
  EXPECT_GT(rocket.y(), 100);
  EXPECT_TRUE(runUntilGone(rocket, 100));
}

TEST_F(HitRules, ABikeCrashesAloudOnlyWhenItsRiderIsSmashedAndTwoCrashAsOne) {
  const auto crashes = [] { return playing("/music/inne/bike/crash.mp3"); };
  // The most crash sounds at once over the frames after a blow.
  const auto loudest = [&] {
    // Counted before the first frame as well, in case the sound starts with the blow.
    long most = crashes();
    for (int i = 0; i < 60; ++i) {
      game().frames(1);
      most = std::max(most, crashes());
    }
    return most;
  };

  Malpa& grazed = spawnWithinReach(kinds::helmetBike);
  strike(grazed, Blow::Graze);
  EXPECT_EQ(loudest(), 0);
  EXPECT_EQ(countItems(grazed), 0U) << "the helmet and the bike came off together";
  ASSERT_TRUE(grazed.hasEntered());
  grazed.reset();

  // Side by side, both within the smash's reach of a point between them.
  const Route near{{950, -380}, {900, -380}, {-950, -380}};
  // The routes are 40 units apart in z, so a point midway is about 20 from each.
  const Route far{{950, -420}, {900, -420}, {-950, -420}};
  Malpa& first = spawn(kinds::bike, near);
  Malpa& second = spawn(kinds::bike, far);
  ASSERT_TRUE(game().runUntil([&] { return second.x() < 700; }));
  Hit::launch<StandardHit>(95, 0.5 * (first.position() + second.position()), 1, 100);
  EXPECT_EQ(loudest(), 1);
  EXPECT_TRUE(first.IsKilled());
  EXPECT_TRUE(second.IsKilled());
}

/// Where every node of the enemy is and which meshes are white, but for the swinging limbs.
std::string describe(const Malpa& enemy) {
  // Produces text so that two lives can be compared frame by frame with plain equality.
  std::ostringstream text;
  for (const base::Mat4& transform : {enemy.transform(), enemy.model.root().transform()}) {
    for (int i = 0; i < 16; ++i) {
      // Adding zero turns a negative zero into a positive one; otherwise equal poses could print
      // differently.
      text << transform[i / 4][i % 4] + 0.0 << ' ';
    }
  }
  text << enemy.model.Body().children().size() << ' ' << countItems(enemy) << ' '
       << enemy.model.Material() << ' ' << enemy.IleBananow() << enemy.AtakPhase()
       << enemy.WasHitted() << enemy.IsKilled() << enemy.IsInWave();
  return text.str();
}

TEST_F(HitRules, APooledEnemyIsAsGoodAsNewHoweverAndWheneverItsLifeEnded) {
  // One life is eight snapshots, five frames apart, from entry to frame 35. With a null pointer it
  // builds a new enemy, whose life is the standard for the reused ones.
  const auto aLifeOf = [this](Malpa* pooled) {
    Malpa& enemy = spawn(kinds::helmet, throughTheCentre, pooled);
    std::vector<std::string> frames;
    for (int i = 0; i < 8; ++i) {
      frames.push_back(describe(enemy));
      game().frames(5);
    }
    enemy.reset();
    return std::pair{&enemy, frames};
  };
  const auto [enemy, firstLife] = aLifeOf(nullptr);

  // Eleven kinds, three blows and three moments make 99 lives, each lived by the same object and
  // followed by a full comparison.
  for (const EnemyKind& kind : kinds::all) {
    for (const Blow blow : {Blow::Smash, Blow::Graze, Blow::Whirl}) {
      // In the air, fading or dazed, and to the end.
      for (const int frames : {30, 108, 260}) {
        SCOPED_TRACE(testing::Message() << kind.label << ", blow " << static_cast<int>(blow) << ", "
                                        << frames << " frames");
        strike(spawnWithinReach(kind, enemy), blow);
        // The result is ignored on purpose: some enemies are gone by then and others are cut off
        // in the middle, and the reset has to cope with both.
        runUntilGone(*enemy, frames);
        enemy->reset();

        // A ring still spreading could strike the next life and spoil its snapshots.
        game().runUntil([] { return !HitFactory::IsWorking(); });
        game().frames(3);
        EXPECT_EQ(enemy->parent(), nullptr);
        EXPECT_EQ(countItems(*World::scene), 0U);
        // The snapshots leave out limbs and head, so these are checked on their own.
        EXPECT_THAT(enemy->model.Glowa().rotation(), IsAt(0, 0, 0));
        EXPECT_THAT(enemy->model.LReka().rotation(), IsAt(0, 0, 0));
        ASSERT_EQ(aLifeOf(enemy).second, firstLife);
      }
    }
  }
}

TEST_F(HitRules, SmashesFeedTheAchievementsOfTheirKindAndNumber) {
  const auto progress = [] {
    std::vector<unsigned> values;
    // Monkeys, helmets, gorillas, the double and the triple smash.
    for (const char* id : {"2", "9", "12", "18", "19"}) {
      values.push_back(Main::MainAchievemtController().getAchievementById(id)->Value());
    }
    return values;
  };
  // Expected values are running totals, so the order of rows matters. The smash of four adds four
  // monkeys but neither a double nor a triple, which need exactly two or three. Helmet monkeys
  // count as monkeys too: the last row takes both from 7 to 9 and from 2 to 4.
  const std::vector<std::tuple<Blow, std::vector<EnemyKind>, std::vector<unsigned>>> blows{
      {Blow::Graze, {kinds::helmet, kinds::monkey}, {0, 0, 0, 0, 0}},
      {Blow::Smash, {kinds::helmetBike}, {1, 1, 0, 0, 0}},
      {Blow::Smash, std::vector(4, kinds::monkey), {5, 1, 0, 0, 0}},
      {Blow::Smash, {kinds::monkey, kinds::helmet, kinds::gorilla}, {7, 2, 1, 0, 1}},
      {Blow::Smash, {kinds::helmet, kinds::helmet}, {9, 4, 1, 1, 1}}};
  for (const auto& [blow, victims, expected] : blows) {
    std::vector<Malpa*> enemies;
    for (const EnemyKind& kind : victims) {
      enemies.push_back(&spawn(kind));
    }
    // The victims entered one after another on the same route, so they are close enough for one
    // ring at the first to reach them all.
    strike(*enemies.front(), blow);
    ASSERT_TRUE(game().runUntil([] { return !HitFactory::IsWorking(); }));
    EXPECT_EQ(progress(), expected);
    for (Malpa* enemy : enemies) {
      EXPECT_TRUE(enemy->WasHitted());
      enemy->reset();
    }
  }
}

TEST_F(HitRules, EveryAskWithinSmashDistanceCountsAndOnlyMonkeysAndGorillasAreAnnounced) {
  const auto counts = [] {
    AchievementsControllerBase& achievements = Main::MainAchievemtController();
    // Smashes in the world's statistics, then the monkey and the gorilla achievements.
    return std::array{achievements.getWorldStatistics(0)->MonkeySmashed(),
                      achievements.getAchievementById("2")->Value(),
                      achievements.getAchievementById("12")->Value()};
  };
  const std::pair<EnemyKind, std::array<unsigned, 3>> cases[] = {
      {kinds::monkey, {2, 2, 0}}, {kinds::gorilla, {2, 0, 2}}, {kinds::rocket, {2, 0, 0}}};
  for (const auto& [kind, added] : cases) {
    SCOPED_TRACE(kind.label);
    Malpa& enemy = spawn(kind);
    // The counters keep what earlier kinds added, so the differences are compared.
    const auto before = counts();
    const auto ring = Hit::launch<StandardHit>(95, enemy.position(), 1, 100);
    // The same ring asked twice before the enemy's own step asks again.
    EXPECT_EQ(HitFactory::IsHitted(enemy), ring);
    // Asking is not a plain query: each call that finds the enemy in smash distance counts another
    // smash, hence two for one ring. No frame passes between launch and count, so the enemy's own
    // step adds nothing.
    EXPECT_EQ(HitFactory::IsHitted(enemy), ring);
    const auto after = counts();
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i] - before[i], added[i]) << "count " << i;
    }
    enemy.reset();
    ASSERT_TRUE(game().runUntil([] { return !HitFactory::IsWorking(); }));
  }
}

} // namespace
} // namespace game
