/*
 * Exercises the shared graphics store in a running game: fog on materials, meshes for hits, pooled
 * bananas and the terrain kept for a level. Much of this state outlives a single object, so the
 * tests compare what is shared before and after a level change or a dispose().
 */
#include "game/AssetsPackage/Grafika.h"

#include "game/AssetsPackage/BoomAssets.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "game/Teren.h"
#include "gpu/Texture.h"
#include "scene/Billboard.h"
#include "scene/Mesh.h"
#include "support/GameTest.h"

namespace game {
namespace {

using GrafikaTest = GameTest;

TEST_F(GrafikaTest, MaterialsOldAndNewTakeTheFogOfTheTimeOfDay) {
  struct Case {
    int level;
    TimeOfDay pora;
    scene::Fog fog;
  };
  game();
  // Made before the first level and kept through all four cases, so each level has to update a
  // material that already exists.
  const WTextureMaterial old;
  for (const auto& [level, pora, fog] : {Case{0, TimeOfDay::MORNING, {0xC6EBFF, 0, 4 * 14800}},
                                         {0, TimeOfDay::EVENING, {0xFEA93B, 0, 4 * 7800}},
                                         {0, TimeOfDay::NIGHT, {0, 4 * 150, 8 * 240}},
                                         {6, TimeOfDay::MORNING, {0, 4 * 150, 8 * 205}}}) {
    game().level(level, pora);
    game().runUntil([&] { return game().phase() == drive::Phase::Ready; });
    const WTextureMaterial fresh;
    for (const auto* material : {&old, &fresh}) {
      EXPECT_THAT(material->fog, testing::Optional(testing::FieldsAre(fog.color, fog.nearDistance,
                                                                      fog.farDistance)));
    }
  }
}

TEST_F(GrafikaTest, AHitsMeshTakesItsMaterialOutOfTheFogAndLeavesWhatIsShared) {
  game().frames(5);
  const auto other = BoomAssets::GetStandardMesh();
  // Counted after the first mesh exists, so the one extra entry below belongs to the second mesh
  // alone.
  const std::size_t before = Grafika::matLib().size();

  const auto mesh = BoomAssets::GetStandardMesh();
  EXPECT_EQ(Grafika::matLib().size(), before + 1);
  mesh->dispose();
  // A repeated dispose() must change nothing: the count returns to its earlier value, and the
  // geometry and texture that the other mesh uses stay usable.
  mesh->dispose();

  EXPECT_EQ(Grafika::matLib().size(), before);
  EXPECT_EQ(other->geometry, mesh->geometry);
  EXPECT_FALSE(other->textureMaterial()->texture->isDisposed());
}

TEST_F(GrafikaTest, EachHitsShapeIsItsOwnAndOnlyTheWhirlsIsSeenFromOneSideAlone) {
  game().frames(5);
  const std::array meshes{BoomAssets::GetStandardMesh(), BoomAssets::GetForwardMesh(),
                          BoomAssets::GetWhirlMesh()};
  std::vector<bool> bothSides;
  for (const auto& mesh : meshes) {
    EXPECT_TRUE(mesh->textureMaterial()->alphaBlending);
    bothSides.push_back(mesh->material->bothSides);
  }
  EXPECT_THAT(bothSides, testing::ElementsAre(true, true, false));
  EXPECT_NE(meshes[0]->geometry.get(), meshes[1]->geometry.get());
  EXPECT_NE(meshes[1]->geometry.get(), meshes[2]->geometry.get());
  EXPECT_NE(meshes[0]->geometry.get(), meshes[2]->geometry.get());
}

TEST_F(GrafikaTest, ALevelsStartTakesThePooledBananasBack) {
  game();
  scene::Node carrier;
  const auto first = Grafika::GetBanan();
  carrier.addChild(first);
  // The first banana hangs under the carrier and counts as taken, so the pool hands out another.
  EXPECT_NE(Grafika::GetBanan(), first);

  Grafika::instance()->getTeren(0, 0, TimeOfDay::MORNING, {});
  EXPECT_FALSE(first->parent());
  EXPECT_EQ(Grafika::GetBanan(), first);
}

TEST_F(GrafikaTest, ALevelKeepsItsTerrainWhenPlayedAgainAndGivesItUpForTheNext) {
  game().level(2, TimeOfDay::MORNING);
  // The terrain must be completely loaded first, or the request below could not report before it
  // returns.
  game().runUntil([&] { return game().phase() == drive::Phase::Ready; });
  int loaded = 0;
  const auto count = base::Callback<Teren&>::unowned([&](Teren&) { ++loaded; });

  // All of it is still there, so it reports at once.
  const auto third = Grafika::instance()->getTeren(0, 2, TimeOfDay::MORNING, count);
  EXPECT_EQ(loaded, 1);
  Grafika::instance()->getTeren(0, 3, TimeOfDay::MORNING, {});
  // Asking for level index 3 empties the terrain of index 2, even though the test still holds a
  // reference to it.
  EXPECT_EQ(third->Pora(), std::nullopt);
}

} // namespace
} // namespace game
