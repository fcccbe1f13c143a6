/*
 * Checks the scene round a play: terrain, fog and snow, the camera, and the effects such as coins,
 * bananas, labels, quakes and blasts. Tests prepare or start a level, trigger an effect through
 * EfektyFactory or ScoreFieldSprite, run counted frames and compare the scene's nodes, the
 * camera's offset and the counters of Poziom. New billboards are found by comparing the scene with
 * a list taken beforehand. A frame normally lasts 20 ms, so 50 of them make a second.
 */
#include "game/World.h"
#include "drive/Pictures.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Efekty/Buterfly.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Main.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/Sprites/ScoreFieldSprite.h"
#include "game/Teren.h"
#include "gpu/Texture.h"
#include "runtime/Mixer.h"
#include "runtime/Random.h"
#include "scene/Billboard.h"
#include "support/GameTest.h"
#include "support/Vectors.h"
#include "support/Waves.h"
#include "ui/AnimationGroup.h"

#include <algorithm>
#include <map>

namespace picture = drive::picture;

namespace {

using namespace game;
using enum TimeOfDay;

class WorldTest : public GameTest {
protected:
  WorldTest() { drive::saves::returningPlayer(); }

  // Leaves the level loaded but not started. A failed assertion ends only this helper, not the
  // test that called it.
  void prepare(int nr, TimeOfDay pora) {
    game().level(nr, pora);
    game().frames(50);
    ASSERT_EQ(game().phase(), drive::Phase::Ready);
  }

  // Searches depth first and stops at the first match. A node that has the name but is not a mesh
  // is passed over, though its children are still searched; the result is null when nothing fits.
  static const scene::Mesh* meshNamed(const scene::Node& node, const std::string& name) {
    const auto* found = node.name == name ? dynamic_cast<const scene::Mesh*>(&node) : nullptr;
    for (auto child = node.children().begin(); !found && child != node.children().end(); ++child) {
      found = meshNamed(**child, name);
    }
    return found;
  }

  static base::Ref<scene::TextureMaterial> ground() {
    // Needs a loaded terrain, since the mesh found is used without a null check.
    return meshNamed(*World::teren, "teren")->textureMaterial();
  }

  /// The billboards of the level's scene that are not among `before`, oldest first.
  static std::vector<base::Ref<scene::Billboard>>
  billboardsSince(const std::vector<base::Ref<scene::Billboard>>& before) {
    std::vector<base::Ref<scene::Billboard>> added;
    // Keeps the order in which the scene lists them, which is what lets callers rely on positions
    // in the result.
    std::ranges::copy_if(
        inScene<scene::Billboard>(), std::back_inserter(added),
        [&](const auto& one) { return std::ranges::find(before, one) == before.end(); });
    return added;
  }
};

TEST_F(WorldTest, EachTimeOfDayBringsItsFogTextureAndButterflies) {
  prepare(0, MORNING);
  const auto dayTexture = ground()->texture;
  EXPECT_EQ(ground()->fog->color, 0xC6EBFFU);
  EXPECT_EQ(inScene<Buterfly>().size(), 10U);

  // Evening is prepared twice to show that its fog is set afresh: a distance scaled in place would
  // be 1.1 times larger the second time.
  for (int repeat = 0; repeat < 2; ++repeat) {
    prepare(0, EVENING);
    EXPECT_EQ(ground()->texture, dayTexture);
    EXPECT_EQ(ground()->fog->color, 0xFEA93BU);
    EXPECT_DOUBLE_EQ(ground()->fog->farDistance, 4 * 7800 * 1.1);
    EXPECT_EQ(inScene<Buterfly>().size(), 10U);
  }

  prepare(0, NIGHT);
  // Day and evening share one ground texture, while the night brings its own.
  EXPECT_NE(ground()->texture, dayTexture);
  EXPECT_DOUBLE_EQ(ground()->fog->farDistance, 8 * 240 * 1.1);
  EXPECT_TRUE(inScene<Buterfly>().empty());
  EXPECT_EQ(World::teren->soundPath(), "/music/twinlight/1.mp3");
}

TEST_F(WorldTest, SnowWaitsForThePlayOnTheLevelsThatHaveItAndIsGoneFromTheOthers) {
  // The layers of flakes in the level's scene.
  const auto snow = [] {
    std::vector<double> heights;
    for (const auto& node : World::scene->children()) {
      const auto& flakes = node->children();
      // A layer is a node whose children are all billboards. The check for emptiness is needed
      // because all_of holds for a node without children.
      if (!flakes.empty() && std::ranges::all_of(flakes, [](const auto& flake) {
            return dynamic_cast<const scene::Billboard*>(flake.get()) != nullptr;
          })) {
        heights.push_back(node->y());
      }
    }
    return heights;
  };
  // The thirteenth level is the first with snow.
  prepare(12, MORNING);
  // The 50 frames of prepare have passed by now, so heights of exactly 0 and 1000 show that the
  // snow does not fall before the start.
  EXPECT_THAT(snow(), testing::ElementsAre(0, 1000));
  game().startLevel();
  game().frames(10);
  const auto falling = snow();
  ASSERT_EQ(falling.size(), 2U);
  EXPECT_LT(falling[0], -20);
  // Both layers fall together, keeping their distance of 1000.
  EXPECT_DOUBLE_EQ(falling[1] - falling[0], 1000);

  prepare(0, MORNING);
  EXPECT_THAT(snow(), testing::IsEmpty());
}

TEST_F(WorldTest, TheCaveHasNoFogOnItsGroundAndLoadsEvenWithNothingToLoad) {
  prepare(6, MORNING);
  // Goes from one time of day to the next on the same level; prepare itself asserts that loading
  // still comes to its end.
  prepare(6, EVENING);
  EXPECT_FALSE(ground()->fog);
  EXPECT_EQ(World::teren->children().size(), 1U) << "the scenery, and no sky";
}

// The first tour fills whatever is kept for good, so only the second one is measured. Both end on
// the same level, which makes the counts comparable.
TEST_F(WorldTest, ATerrainLeavesNothingBehindEvenWhenItIsLeftWhileLoading) {
  const auto counts = [] {
    return std::array{scene::Node::liveCount(), gpu::Texture::liveCount(),
                      Grafika::matLib().size()};
  };
  const auto tour = [this] {
    prepare(1, NIGHT);
    for (int frames = 0; frames < 5; ++frames) {
      // Alternates between levels 2 and 3 and leaves them after 0 to 4 frames, so that a terrain
      // is dropped at different stages of its loading.
      game().level(2 + frames % 2, MORNING);
      game().frames(frames);
    }
    prepare(0, MORNING);
  };
  tour();
  const auto before = counts();
  tour();
  EXPECT_EQ(counts(), before);
}

TEST_F(WorldTest, NothingOfAPlayOutlivesItsEndAtAnyMomentOfAStrike) {
  // The strikes tried below must be owned before they can be pressed.
  drive::saves::everythingBought();
  for (const std::string& strike : {picture::centralStrike, picture::comboStrike,
                                    picture::forwardStrike, picture::whirlStrike}) {
    for (const int frames : {1, 15, 60}) {
      SCOPED_TRACE(strike + " after " + std::to_string(frames));
      prepare(0, NIGHT);
      // Taken before the start, as the number of nodes that the scene may hold once the play has
      // ended.
      const std::size_t nodesAtRest = World::scene->children().size();
      game().startLevel();
      game().press(strike);
      // Makes sure that the strike really began; otherwise the checks below would prove nothing
      // about it.
      ASSERT_TRUE(Inventory::isSomeBtnTriggered());
      game().frames(frames);
      // A blast and a fountain of coins are added, so that the end also has to clear effects in
      // mid-flight.
      EfektyFactory::Explode({});
      EfektyFactory::GoldVulcan({}, 50, 5);

      World::instance()->EndLevel();
      game().frames(2);
      EXPECT_THAT(sounds(), testing::IsEmpty());
      EXPECT_EQ(HitFactory::liveCount(), 0U);
      EXPECT_EQ(ui::gameAnimations().size() + ui::hammerAnimations().size(), 0U);
      // Fewer nodes than at rest are accepted, since the end may clear more than the play had
      // added.
      EXPECT_LE(World::scene->children().size(), nodesAtRest);
      EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(0, 0, 0));
    }
  }
}

TEST_F(WorldTest, InPlayTheCameraEasesTwiceAFrameOnceForTheLevelAndOnceForTheView) {
  play();
  game().frames(10);
  const double from = World::HoverCam->currentPanAngle();
  // The camera must be at rest first, as the formula below counts all of the way from this angle.
  ASSERT_EQ(World::HoverCam->panAngle(), from);
  World::HoverCam->setPanAngle(from + 81);
  // Each step covers a ninth of the way left.
  for (const int steps : {2, 4, 6}) {
    game().frames(1);
    // After the first frame the camera has made two steps: 81 * (1 - 64/81) = 17 degrees. A single
    // step would give 9.
    EXPECT_NEAR(World::HoverCam->currentPanAngle() - from, 81 * (1 - std::pow(8.0 / 9, steps)),
                1e-9)
        << steps;
  }
}

TEST_F(WorldTest, TheEndingFliesRoundOnceTheFountainIsOutAndOpensTheMenuAsTheFlightEnds) {
  // The bananas left, and the frames from the decision until the flight starts and the menu opens.
  const struct {
    unsigned bananas;
    int flight;
    int menu;
  } endings[]{{0, 50, 200}, {10, 75, 225}};
  for (const auto& [bananas, flight, menu] : endings) {
    SCOPED_TRACE(bananas);
    play();
    // The fraction shows where the cut happens: -37.6 becomes -37, and half a turn less is -217.
    World::HoverCam->forceState(-37.6, 20);
    Poziom::BananasCount.setValue(bananas);
    ASSERT_TRUE(clearEveryWave(game()));
    // The distance stays at 800 until the flight starts, so its first change marks that frame.
    const int flew = framesUntil([] { return World::HoverCam->distance() != 800; });
    EXPECT_EQ(flew, flight);
    EXPECT_EQ(flew + framesUntil([this] { return game().phase() == drive::Phase::Ended; }), menu);
    // Half a turn from where the camera stood, cut to whole degrees.
    EXPECT_EQ(World::HoverCam->panAngle(), -217);
    EXPECT_EQ(World::HoverCam->distance(), 400);
    EXPECT_EQ(World::HoverCam->lookAtAddonY(), 90);
    EXPECT_EQ(Poziom::ScoreNumber.Value(), bananas * 1000) << "the fountain's bananas";
  }
}

TEST_F(WorldTest, CoinsCountAsTheyLandAndAnEmptyPoolIsReportedOnce) {
  play();
  testing::internal::CaptureStderr();
  EfektyFactory::GoldVulcan({}, 50, 90);
  // The pool holds 100 coins. After the first 90 this call gets only 10 and reports the lack; the
  // third gets none and must stay silent.
  EfektyFactory::GoldVulcan({}, 50, 20);
  EfektyFactory::GoldVulcan({}, 50, 20);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[^\n]*Not enought coins meshes !\n"));
  EXPECT_EQ(Poziom::ColectedGold.Value(), 0U);

  game().frames(200);
  EXPECT_EQ(Poziom::ColectedGold.Value(), 100U);
  // Coins that have landed are back in the pool, so a full hundred can be thrown again.
  EfektyFactory::GoldVulcan({}, 50, 100);
  game().frames(200);
  EXPECT_EQ(Poziom::ColectedGold.Value(), 200U);
}

TEST_F(WorldTest, ALandingOrLaunchSoundCutsOffItsOwnLastPlay) {
  play();
  EfektyFactory::GoldVulcan({}, 50, 40);
  EfektyFactory::BananaVulcan({}, 12);
  std::map<std::string, long> most;
  for (int frame = 0; frame < 200; ++frame) {
    game().frames(1);
    std::map<std::string, long> now;
    for (const std::string& path : runtime::Mixer::instance().playingPaths()) {
      // `now` counts how often a sound is listed in this frame, and `most` keeps the highest such
      // count over the frames.
      most[path] = std::max(most[path], ++now[path]);
    }
  }
  for (const std::string path :
       {"/music/inne/coins/4.mp3", "/music/inne/coins/3.mp3", "/music/inne/banan/1.mp3",
        "/music/inne/banan/2.mp3", "/music/inne/banan/3.mp3", "/music/inne/banan/4.mp3"}) {
    // Exactly 1 means that the sound did play and was not heard twice at once; one that was not
    // played would give 0.
    EXPECT_EQ(most[path], 1) << path;
  }
}

TEST_F(WorldTest, ACoinCountsTheMomentItLandsAndStillTakesASecondToReachHer) {
  play();
  // The share of the greatest upward speed, and the frames from the throw to the landing: a coin
  // that starts upward at less than half a unit a frame is falling after its first step.
  for (const auto& [share, landing] : {std::pair{0.019, 1}, {0.021, 2}}) {
    SCOPED_TRACE(share);
    // A constant source makes the throw repeatable, so the landing frame can be stated exactly.
    runtime::setRandomSource([share] { return share; });
    const auto before = inScene<scene::Billboard>();
    const unsigned gold = Poziom::ColectedGold.Value();
    EfektyFactory::GoldVulcan({}, 50, 1);
    const auto thrown = billboardsSince(before);
    ASSERT_EQ(thrown.size(), 1U);
    const base::Ref<scene::Billboard> coin = thrown.front();

    int frames = 0;
    for (; Poziom::ColectedGold.Value() == gold && frames < 100; ++frames) {
      game().frames(1);
    }
    EXPECT_EQ(frames, landing);
    EXPECT_EQ(Poziom::ColectedGold.Value(), gold + 1);
    // The coin has counted already but is still in the scene. It leaves between 45 and 50 frames
    // after landing, and its departure must not count it again.
    game().frames(45);
    EXPECT_TRUE(World::scene->contains(coin.get())) << "gone before its last flight was over";
    EXPECT_GT(coin->alpha(), 0);
    game().frames(5);
    EXPECT_FALSE(World::scene->contains(coin.get()));
    EXPECT_EQ(Poziom::ColectedGold.Value(), gold + 1);
  }
}

TEST_F(WorldTest, AtHalfTheFrameRateACoinFliesTwiceAsFarAFrameAndSlowsAsMuchAFrame) {
  play();
  runtime::setRandomSource([] { return 0.9; });
  // Its first two steps, and its drop in height from the first to the second.
  const auto flight = [this](int frameMilliseconds) {
    // The frame before the throw has the length under test too, so the flight does not mix two
    // rates.
    game().frameAfter(frameMilliseconds);
    const auto before = inScene<scene::Billboard>();
    EfektyFactory::GoldVulcan({}, 50, 1);
    const auto added = billboardsSince(before);
    EXPECT_EQ(added.size(), 1U);
    const scene::Billboard& coin = *added.at(0);
    const base::Vec3 start = coin.position();
    game().frameAfter(frameMilliseconds);
    const base::Vec3 first = coin.position() - start;
    game().frameAfter(frameMilliseconds);
    const base::Vec3 second = coin.position() - start - first;
    // `second` is the second step alone, because the first one is subtracted as well.
    return std::tuple{first, second};
  };
  const auto [fast, fastNext] = flight(20);
  const auto [slow, slowNext] = flight(40);
  EXPECT_GT(fast.y, 0);
  EXPECT_THAT(slow, IsAt(2 * fast.x, 2 * fast.y, 2 * fast.z));
  EXPECT_NEAR(fast.y - fastNext.y, 0.5, 1e-9);
  // The speed loses the same amount in each frame at both rates, but a step is twice as long at 40
  // ms, so the difference between two steps doubles once, to 1.
  EXPECT_NEAR(slow.y - slowNext.y, 2 * 0.5, 1e-9);
}

TEST_F(WorldTest, ALabelScoresAtOnceAndIsGoneThreeSecondsLater) {
  play();
  // A weak reference does not keep the label alive, so it turns empty once the scene lets go of
  // it.
  const base::Weak<ScoreFieldSprite> label = ScoreFieldSprite::show(300, {});
  EXPECT_EQ(Poziom::ScoreNumber.Value(), 300U);
  // The label stands unchanged for its first second. After 149 frames it has almost grown and
  // faded out, and after 151 it is gone.
  game().frames(49);
  EXPECT_EQ(label->alpha(), 1);
  EXPECT_EQ(label->scaleX(), 1);
  game().frames(100);
  EXPECT_GT(label->scaleX(), 1.09);
  EXPECT_LT(label->alpha(), 0.01);
  game().frames(2);
  EXPECT_FALSE(label);
  EXPECT_THAT(
      [] { ScoreFieldSprite::show(60, {}); },
      testing::ThrowsMessage<base::Error>("Can't add 60 points. don't have texture for it!"));
}

TEST_F(WorldTest, ALabelMadeUnshownIsNeitherInTheSceneNorScoredUntilItIsAdded) {
  play();
  const auto label = base::make<ScoreFieldSprite>(800, base::Vec3{});
  game().frames(200);
  EXPECT_EQ(Poziom::ScoreNumber.Value(), 0U);
  EXPECT_THAT(inScene<ScoreFieldSprite>(), testing::IsEmpty());

  // Entering the scene is what scores the label, not its construction.
  label->addToStage();
  EXPECT_EQ(Poziom::ScoreNumber.Value(), 800U);
  EXPECT_THAT(inScene<ScoreFieldSprite>(), testing::ElementsAre(label));
  game().frames(200);
  // Unlike a label made by show, this one has no fading started, so it stays fully opaque.
  EXPECT_EQ(label->alpha(), 1) << "faded without being asked to";
}

TEST_F(WorldTest, DustAndStarsNeedMoreThan40FramesASecondAndABoomLeavesItsMarkAnyway) {
  play();
  const auto added = [this](int frameMilliseconds, const std::function<void()>& make) {
    game().frameAfter(frameMilliseconds);
    const std::size_t before = World::scene->children().size();
    make();
    return World::scene->children().size() - before;
  };
  // 25 ms is exactly 40 frames a second and not enough; 24 ms is about 41.7 and passes.
  for (const auto& [milliseconds, fast] : {std::pair{25, false}, {24, true}}) {
    SCOPED_TRACE(milliseconds);
    EXPECT_EQ(added(milliseconds, [] { EfektyFactory::Dust({}, 10, 3); }), fast ? 3U : 0U);
    EXPECT_EQ(added(milliseconds, [] { EfektyFactory::DustCircle({}, 30, 4); }), fast ? 4U : 0U);
    EXPECT_EQ(added(milliseconds, [] { EfektyFactory::StarHit({}); }), fast ? 1U : 0U);
    EXPECT_EQ(added(milliseconds, [] { EfektyFactory::Star({}, 10, 2); }), fast ? 2U : 0U);
    // The mark is the single node that a boom adds at either rate; the other 5 come only at the
    // fast one.
    EXPECT_EQ(added(milliseconds, [] { EfektyFactory::Boom({}, 50); }), fast ? 1U + 5U : 1U);
  }
}

TEST_F(WorldTest, AQuakeLateInAnotherShakesAtFullPowerAndBothSettle) {
  play();
  EfektyFactory::EarthQuake(0.5, 10);
  // A quake of 0.5 s lasts 25 frames, so the first is nearly over when the second begins.
  game().frames(22);
  EfektyFactory::EarthQuake(0.5, 10);
  double strongest = 0;
  for (int frame = 0; frame < 26; ++frame) {
    game().frames(1);
    const base::Vec3& offset = World::HoverCam->lookAtAddons;
    strongest = std::max({strongest, offset.x, offset.y, offset.z});
  }
  // More than 5 shows that the second quake does not go on at the faded strength of the first, and
  // less than 10 that the two do not add up.
  EXPECT_THAT(strongest, testing::AllOf(testing::Gt(5), testing::Lt(10)));
  EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(0, 0, 0));
}

TEST_F(WorldTest, ABlastShakesTheCameraAndIgnoresASecondOne) {
  play();
  EfektyFactory::Explode({});
  game().frames(50);
  EXPECT_GT(World::HoverCam->lookAtAddons.x, 0);
  EfektyFactory::Explode({});
  // A blast is over 78 frames after its start. Had the second one been accepted, its ring would
  // still be there for another 50.
  game().frames(28);
  EXPECT_EQ(meshNamed(*World::scene, "ring"), nullptr);
  EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(0, 0, 0));
}

TEST_F(WorldTest, APauseHoldsTheShakeOfABlastAndOfAQuakeWhereItIs) {
  play();
  for (const bool blast : {true, false}) {
    SCOPED_TRACE(blast ? "blast" : "quake");
    if (blast) {
      EfektyFactory::Explode({});
    } else {
      EfektyFactory::EarthQuake(0.5, 10);
    }
    game().frames(5);
    game().press(picture::pause);
    ASSERT_TRUE(Main::Paused());
    const base::Vec3 held = World::HoverCam->lookAtAddons;
    // The camera must be off its rest here, or holding still through the pause would prove
    // nothing.
    EXPECT_GT(held.x + held.y + held.z, 0);
    game().frames(200);
    EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(held.x, held.y, held.z));

    game().press(picture::resume);
    game().frames(100);
    EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(0, 0, 0));
  }
}

TEST_F(WorldTest, ALaterBlastPlaysInFullAndItsShakeDiesDownAsTheBodyWidens) {
  play();
  // With this source every random offset is exactly half of its range, which allows the exact
  // comparison in `shake`.
  runtime::setRandomSource([] { return 0.5; });
  EfektyFactory::Explode({});
  game().frames(80);
  // The first blast must be over, as a second one is ignored while it lasts.
  ASSERT_EQ(meshNamed(*World::scene, "ring"), nullptr);

  EfektyFactory::Explode({100, 0, 0});
  const scene::Mesh* ring = meshNamed(*World::scene, "ring");
  ASSERT_NE(ring, nullptr);
  // The ring and the body hang on one node, whose width drives the shake.
  const scene::Node& blast = *ring->parent();
  const scene::Mesh& body = *meshNamed(blast, "body");
  EXPECT_EQ(blast.x(), 100);
  // Each offset is half of 15 times the width still to come.
  const auto shake = [&] {
    const double offset = 0.5 * 15 * (1 - blast.scaleX());
    EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(offset, offset, offset));
    return offset;
  };
  game().frames(1);
  // 7.5 * (1 - width) above 7 means a width below 1/15, so the blast has only just begun.
  EXPECT_GT(shake(), 7) << "the second blast began where the first had ended";
  EXPECT_LT(ring->scaleX(), 11);
  EXPECT_EQ(body.material->alpha(), 1);
  game().frames(37);
  // Below 1.5 the width is already above 0.8 after 38 of its 78 frames, so the swelling slows down
  // towards its end.
  EXPECT_LT(shake(), 1.5) << "half way through its swelling the body is nearly at its full width";
  EXPECT_GT(shake(), 0);
  game().frames(40);
  // The blast's nodes have left the scene by now, so only a fresh search is made and the
  // references above are not used again.
  EXPECT_EQ(meshNamed(*World::scene, "ring"), nullptr);
  EXPECT_THAT(World::HoverCam->lookAtAddons, IsAt(0, 0, 0));
}

TEST_F(WorldTest, APauseHoldsALabelCoinsAndAFountainWhereTheyAreUntilThePlayGoesOn) {
  play();
  const auto before = inScene<scene::Billboard>();
  const unsigned score = Poziom::ScoreNumber.Value();
  ScoreFieldSprite::show(300, {}, 0);
  EfektyFactory::GoldVulcan({}, 50, 20);
  EfektyFactory::BananaVulcan({}, 3);
  game().frames(40);
  game().press(picture::pause);
  ASSERT_TRUE(Main::Paused());

  // Where each of them is, and how opaque.
  const auto look = [&] {
    std::vector<std::array<double, 4>> seen;
    for (const auto& one : billboardsSince(before)) {
      seen.push_back({one->x(), one->y(), one->z(), one->alpha()});
    }
    return seen;
  };
  const auto held = look();
  const unsigned coins = Poziom::ColectedGold.Value();
  // Longer than any of the three effects needs, so one that ran on during the pause would have
  // moved or vanished.
  game().frames(300);
  EXPECT_EQ(look(), held);
  EXPECT_EQ(Poziom::ColectedGold.Value(), coins);
  // Only the label has scored so far; the three bananas add their 3000 after the pause.
  EXPECT_EQ(Poziom::ScoreNumber.Value(), score + 300);

  game().press(picture::resume);
  game().frames(300);
  // Everything that the effects had put into the scene is gone once they have run out.
  EXPECT_EQ(inScene<scene::Billboard>(), before);
  EXPECT_EQ(Poziom::ColectedGold.Value(), 20U);
  EXPECT_EQ(Poziom::ScoreNumber.Value(), score + 300 + 3000);
}

TEST_F(WorldTest, AFountainCutShortByTheEndLandsAllItsBananasAtOnceAndTheNextOnePlays) {
  for (const unsigned bananas : {5U, 3U}) {
    SCOPED_TRACE(bananas);
    play();
    const auto before = inScene<scene::Billboard>();
    EfektyFactory::BananaVulcan({}, bananas);
    // The later bananas are still waiting for their turn to be thrown.
    game().frames(3);
    // Fewer billboards than bananas proves that some are still unthrown when the end comes.
    ASSERT_LT(billboardsSince(before).size(), bananas);

    World::instance()->EndLevel();
    // Unthrown bananas count too, so the score is complete without a further frame. The second
    // pass shows that a fountain cut short does not block the next one.
    EXPECT_EQ(Poziom::ScoreNumber.Value(), bananas * 1000);
    EXPECT_EQ(inScene<scene::Billboard>(), before);
  }
}

TEST_F(WorldTest, AFountainCountsEachBananaAsItLandsAndFadesThatOneAlone) {
  play();
  const auto before = inScene<scene::Billboard>();
  const unsigned score = Poziom::ScoreNumber.Value();
  // An empty fountain must not occupy the place of a real one, whereas the third call is ignored
  // because the second is still playing: 5 bananas appear, not 10.
  EfektyFactory::BananaVulcan({}, 0);
  EfektyFactory::BananaVulcan({}, 5);
  EfektyFactory::BananaVulcan({}, 5);
  game().frames(15);
  const auto fountain = billboardsSince(before);
  ASSERT_EQ(fountain.size(), 5U);

  // Two bananas may land in one frame, so the caption may skip a thousand.
  std::vector<unsigned> captions;
  bool oneFadedAlone = false;
  bool materialWhole = true;
  for (int frame = 0; frame < 100; ++frame) {
    const auto fading =
        std::ranges::count_if(fountain, [](const auto& banana) { return banana->alpha() < 1; });
    // True once a frame shows some bananas faded and others not, which needs an opacity of their
    // own.
    oneFadedAlone |= fading > 0 && fading < 5;
    materialWhole &= fountain.front()->material->alpha() == 1;
    for (unsigned points = 1000; points <= 5000; points += 1000) {
      // Notes a caption only when it differs from the last one noted, as the same text stays for
      // several frames.
      if (shows("+ " + std::to_string(points)) && (captions.empty() || captions.back() != points)) {
        captions.push_back(points);
      }
    }
    game().frames(1);
  }
  EXPECT_TRUE(oneFadedAlone);
  EXPECT_TRUE(materialWhole) << "the bananas share one material";
  EXPECT_TRUE(std::ranges::is_sorted(captions));
  // More than one caption shows that the bananas are counted as they land and not all together.
  EXPECT_THAT(captions, testing::AllOf(testing::SizeIs(testing::Gt(1)), testing::Contains(5000)));
  game().frames(200);
  EXPECT_EQ(inScene<scene::Billboard>(), before);
  EXPECT_EQ(Poziom::ScoreNumber.Value(), score + 5000);
}

} // namespace
