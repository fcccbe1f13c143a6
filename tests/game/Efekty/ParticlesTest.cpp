/*
 * Plays the boom, dust, star and snow effects over a bare scene node and reads the results from
 * that node's children. Effects take their particles from pools that are ready only after a frame
 * has run, so the setup steps the application once before anything is placed. A particle is a
 * child of the level while it is shown and leaves it when its time is up.
 */
#include "game/Efekty/BoomEffect.h"
#include "game/Efekty/DustEffect.h"
#include "game/Efekty/SnowEffect.h"
#include "game/Efekty/StarEffect.h"
#include "gpu/Texture.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "support/TempFolder.h"
#include "support/Vectors.h"

namespace {

using namespace game;

/// The pooled effects over a bare scene, with their pictures loaded and their warm-up over.
class ParticlesTest : public testing::Test {
protected:
  ParticlesTest() {
    for (Effect* effect : std::array<Effect*, 4>{&boom, &dust, &stars, &snow}) {
      effect->Start();
    }
    dust.Dust({}, 10, 1); // Too early: there is no pool yet.
    frame();
  }

  static void frame() { runtime::Application::instance().step(); }

  int framesUntilEmpty() {
    int frames = 0;
    // The limit makes an effect that never ends return 1000 instead of hanging the test.
    for (; !shown().empty() && frames < 1000; ++frames) {
      frame();
    }
    return frames;
  }

  const std::vector<base::Ref<scene::Node>>& shown() const { return level.children(); }

  // The effects hold on to this node, so it must be declared before them and be destroyed after
  // them.
  scene::Node level;
  BoomEffect boom{level};
  DustEffect dust{level};
  StarEffect stars{level};
  SnowEffect snow{level};
};

TEST_F(ParticlesTest, EachKindLastsItsNumberOfFrames) {
  ASSERT_TRUE(shown().empty());
  boom.BoomPlane({}, 50);
  EXPECT_EQ(framesUntilEmpty(), 101);
  dust.Dust({}, 10, 3);
  EXPECT_EQ(framesUntilEmpty(), 51);
  stars.StarHit({});
  stars.StarHit({});
  // Both hits run side by side, so two last no longer than one.
  EXPECT_EQ(framesUntilEmpty(), 16);
  stars.Stars({}, 10, 5, 1, 1, false);
  EXPECT_EQ(framesUntilEmpty(), 40);
  stars.Stars({}, 10, 5, 1, 2, false);
  EXPECT_EQ(framesUntilEmpty(), 78);
}

TEST_F(ParticlesTest, EachPoolHasItsOwnRuleWhenItRunsDry) {
  // One more than the pool holds, each at the x of its turn.
  const auto overfill = [this](Effect& effect, int size, auto place) {
    // For a pool of 20 this places 21 particles, at x = 0 to 20.
    for (int turn = 0; turn <= size; ++turn) {
      place(base::Vec3(turn, 0, 0));
    }
    EXPECT_EQ(std::ssize(shown()), size);
    // The first, the last but one and the last are enough to tell the rules apart. They must be
    // read before clear() empties the level.
    const std::array kept{shown().front()->x(), shown().end()[-2]->x(), shown().back()->x()};
    effect.clear();
    EXPECT_TRUE(shown().empty());
    return kept;
  };
  // A full boom pool ignores the new one, so 20 is missing. Dust gives up its oldest, so 0 is gone
  // and 200 is last. Stars replace their newest: 50 takes the place of 49.
  EXPECT_THAT(overfill(boom, 20, [&](auto at) { boom.BoomPlane(at, 50); }),
              testing::ElementsAre(0, 18, 19));
  EXPECT_THAT(overfill(dust, 200, [&](auto at) { dust.Dust(at, 0, 1); }),
              testing::ElementsAre(1, 199, 200));
  EXPECT_THAT(overfill(stars, 50, [&](auto at) { stars.StarHit(at); }),
              testing::ElementsAre(0, 48, 50));
}

TEST_F(ParticlesTest, ARingOfDustSpreadsAtASixteenthOfItsRadius) {
  dust.DustCircle({0, 7, 0}, 30, 1);
  // A ring without a radius gives its puff no direction to spread in; its position must still be a
  // finite number.
  dust.DustCircle({}, 0, 1);
  const scene::Node& puff = *shown().front();
  const double before = std::hypot(puff.x(), puff.z());
  EXPECT_EQ(puff.y(), 7);
  frame();
  // 30 / 16 = 1.875 units in one frame, measured outwards from the centre.
  EXPECT_NEAR(std::hypot(puff.x(), puff.z()) - before, 1.875, 1e-9);
  EXPECT_TRUE(std::isfinite(shown().back()->x()));
}

TEST_F(ParticlesTest, ALayerOfSnowFallsAndStartsAgainFromTheTop) {
  snow.Snows(true);
  const scene::Node& lower = *shown().front();
  for (int i = 0; i < 500; ++i) {
    frame();
  }
  // The 500th frame is the lowest point, and the next one puts the layer back at the top, with its
  // sideways drift undone.
  EXPECT_THAT(lower.position(), IsAt(-50, -1000, -50));
  frame();
  EXPECT_THAT(lower.position(), IsAt(0, 1000, 0));
  snow.Snows(false);
  EXPECT_TRUE(shown().empty());
}

TEST(HitStars, TakeTheirThreePicturesInTurn) {
  // Each picture is told apart by its width.
  TempFolder package;
  const auto folder = package.path / "Assets/parciples/gwiazdki";
  std::filesystem::create_directories(folder / "boom");
  for (const char* star : {"star", "star1", "star2"}) {
    // The plain stars are one pixel wide, so a hit that took one of them would show up as a 1
    // among the widths.
    runtime::Bitmap(1, 1).savePng(folder / (std::string(star) + ".png"));
  }
  for (const auto& [picture, width] :
       {std::pair("boomSprite", 2), {"boomSprite1", 3}, {"boomSprite2", 4}}) {
    runtime::Bitmap(width, 1).savePng(folder / "boom" / (std::string(picture) + ".png"));
  }
  runtime::setPackageRoot(package.path);

  scene::Node level;
  StarEffect stars{level};
  runtime::Application::instance().step();
  // The fourth hit shows that the turn comes round to the first picture again.
  for (int hit = 0; hit < 4; ++hit) {
    stars.StarHit({});
  }
  std::vector<int> widths;
  for (const auto& star : level.children()) {
    const auto& material = dynamic_cast<const scene::TextureMaterial&>(
        *dynamic_cast<const scene::Billboard&>(*star).material);
    widths.push_back(material.texture->size().width);
  }
  EXPECT_THAT(widths, testing::ElementsAre(2, 3, 4, 2));
}

} // namespace
