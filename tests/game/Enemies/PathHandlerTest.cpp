/*
 * Walks a handler along a fixed five-point path by feeding it positions by hand, then checks the
 * step it returns and the index it aims at. Each test begins with started(), which leaves index 1
 * as the target.
 */
#include "game/Enemies/Paths/PathHandler.h"

#include "support/Vectors.h"

namespace game {
namespace {

using testing::Optional;

const std::vector<base::Vec2> path{{300, 0}, {0, 0}, {0, 400}, {100, 400}, {200, 400}};

/// A handler that aims at the second point from the first.
PathHandler started() {
  PathHandler handler;
  handler.setPath(path);
  EXPECT_THAT(handler.getMoveVector({300, 0, 0}), Optional(IsAt(0, 0, 0)));
  // The step points from the target to the position, 30 long, so moving on means subtracting it.
  EXPECT_THAT(handler.getMoveVector({300, 0, 0}), Optional(IsAt(30, 0, 0)));
  return handler;
}

TEST(PathHandler, KeepsItsStepUntilThePointIsWithinReach) {
  PathHandler handler = started();
  EXPECT_THAT(handler.getMoveVector({10, 0, 0}), Optional(IsAt(30, 0, 0)));
  // The path's y is the world's z: the position minus the target is (0, 300, -400), 500 long,
  // which scales to (0, 18, -24).
  EXPECT_THAT(handler.getMoveVector({0, 300, 0}), Optional(IsAt(0, 18, -24)));
  EXPECT_EQ(handler.curentPathIndex(), 2U);
}

TEST(PathHandler, AimsAtTheSamePointAgainWhenPushedAway) {
  PathHandler handler = started();
  handler.getMoveVector({200, 0, 0});
  EXPECT_THAT(handler.getMoveVector({300, 0, 400}), Optional(IsAt(18, 0, 24)));
  EXPECT_EQ(handler.curentPathIndex(), 1U);

  handler.PathIsDirty();
  handler.PathIsDirty();
  EXPECT_THAT(handler.getMoveVector({0, 0, 100}), Optional(IsAt(0, 0, 30)));
  EXPECT_THAT(handler.curentPathPoint(), Optional(IsAt(0, 0, 0)));
}

TEST(PathHandler, ForcedOnItSkipsAPointButNeverTheLast) {
  PathHandler handler = started();
  // From index 1 the first call lands on 3, passing over 2; the second can reach only 4.
  for (const std::size_t index : {3U, 4U}) {
    EXPECT_TRUE(handler.ForceNextPoint({0, 0, 0}));
    EXPECT_EQ(handler.curentPathIndex(), index);
  }
  EXPECT_FALSE(handler.ForceNextPoint({0, 0, 0}));
  EXPECT_FALSE(handler.getMoveVector({200, 0, 400}));
}

} // namespace
} // namespace game
