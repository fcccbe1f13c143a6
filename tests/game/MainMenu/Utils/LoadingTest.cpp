/*
 * Checks how pictures are requested, shared, sized and freed, through single collections, the
 * Menu's common one and a LoaderEngine batch. The fixture's callback appends each delivery to one
 * list, so its size counts the deliveries. A picture not yet loaded comes with a later frame,
 * while one already at hand is delivered within the call, so where a test runs its frames matters.
 */
#include "game/MainMenu/Utils/LoaderEngine.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/UiExtensions/LoadableAtfTexture.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "support/Frames.h"
#include "support/GameTest.h"
#include "ui/Texture.h"

namespace game {
namespace {

constexpr const char* badge = "MainMenu/allBananasSaved";
constexpr const char* hint = "MainMenu/tutorial/rotate1";

struct LoadingTest : GameTest {
  LoadingTest() {
    setup.size = {1920, 1200};
    game();
  }

  TextureCallback collect() {
    return TextureCallback::unowned(
        [this](const base::Ref<AtfLoadedData>& data) { arrived.push_back(data); });
  }

  std::vector<base::Ref<AtfLoadedData>> arrived;
};

TEST_F(LoadingTest, ACollectionSharesAndFreesOnlyWhatIsRegistered) {
  AssetColection page;
  page.LoadTexture(badge, collect());
  page.LoadTexture(badge, collect());
  page.LoadTexture(badge, collect(), false);
  EXPECT_THAT(arrived, testing::IsEmpty());
  // The frame brings in the first three requests. The fourth, made after it, must be answered at
  // once, as no further frame runs before the count of 4.
  game().frames(1);
  page.LoadTexture(badge, collect());

  ASSERT_THAT(arrived, testing::SizeIs(4));
  EXPECT_EQ(arrived[0], arrived[1]);
  EXPECT_EQ(arrived[0], arrived[3]);

  // Disposing while this request is pending drops its callback, so the count stays at 4. The load
  // registered with the page can then make no image, whereas the one requested with false keeps
  // its texture.
  page.LoadTexture(hint, collect());
  page.disposeAllAssets();
  game().frames(1);
  EXPECT_THAT(arrived, testing::SizeIs(4));
  EXPECT_FALSE(arrived[0]->CreateImageFromTexture());
  EXPECT_FALSE(arrived[2]->AtfTexture()->disposed());
}

TEST_F(LoadingTest, TwoFormsOfOneNameAreTwoLoadsOfOneFile) {
  AssetColection page;
  const AssetInfo plain = page.LoadTexture("MainMenu/adds/star", collect());
  const AssetInfo slashed = page.LoadTexture("/MainMenu/adds/star", collect());
  // Both forms resolve to one path, but each load keeps the name it was given and gets its own
  // texture.
  EXPECT_EQ(slashed.Path, plain.Path);
  game().frames(1);

  ASSERT_THAT(arrived, testing::SizeIs(2));
  EXPECT_NE(arrived[0]->AtfTexture(), arrived[1]->AtfTexture());
  EXPECT_EQ(arrived[1]->Name(), "/MainMenu/adds/star");
}

TEST_F(LoadingTest, APictureIsEnlargedToItsShareOfTheStageButNeverShrunk) {
  struct Case {
    base::Vec2 catalogue;
    double share;
    base::Vec2 shown;
  };
  // The stage is 1200 high.
  for (const auto& [catalogue, share, shown] : {Case{{200, 100}, 0.5, {1200, 600}},
                                                {{200, 700}, 0.5, {200, 700}},
                                                {{200, 100}, 0, {200, 100}}}) {
    // Half of 1200 is 600, so a height of 100 is multiplied by 6 and the width becomes 1200. A
    // height of 700 already exceeds 600 and stays, and a share of 0 changes nothing.
    const AtfLoadedData data(nullptr, {.Size = catalogue, .ScreenHeightPercent = share});
    EXPECT_EQ(base::Vec2(data.Width(), data.Height()), shown) << share << " of " << catalogue.y;
  }
}

TEST_F(LoadingTest, ASharedPictureOutlivesEveryPage) {
  Menu::assetColection().LoadTexture(badge, {});
  LoadableAtfTexture shared(badge);
  shared.Get(collect());
  Menu::assetColection().disposeAllAssets();
  game().frames(1);
  Menu::assetColection().disposeAllAssets();
  // No frame follows this request, so the picture must still be held and delivered at once, though
  // the collection was emptied twice.
  shared.Get(collect());

  ASSERT_THAT(arrived, testing::SizeIs(2));
  EXPECT_FALSE(arrived[1]->AtfTexture()->disposed());
}

TEST_F(LoadingTest, AComponentRegisteredTwiceIsAskedOnceAndKeepsItsFirstWordOnItsTextures) {
  struct Piece : base::Object, LoadedComponent {
    void startLoading() override { ++asked; }
    using LoadedComponent::finishLoading;
    int asked = 0;
  };
  const auto piece = base::make<Piece>();
  CallCounter done;
  LoaderEngine loader(done.callback());
  loader.registerComponent(piece);
  // The repeat is ignored as a whole: its false does not clear the flag, and startLoading still
  // runs once.
  loader.registerComponent(piece, false);
  EXPECT_TRUE(piece->registered) << "its textures would outlive the page";
  loader.Load();
  EXPECT_EQ(piece->asked, 1);
  EXPECT_EQ(done.calls, 0);
  piece->finishLoading();
  EXPECT_EQ(done.calls, 1);
}

TEST_F(LoadingTest, ABatchReportsOnceWhenItsLastPictureIsIn) {
  Menu::assetColection().LoadTexture(badge, {});
  game().frames(1);

  CallCounter done;
  base::Ref<ImageW> atHand;
  base::Ref<ImageW> late;
  {
    // The loader goes out of scope before the second picture is in, yet the batch must still
    // complete and report.
    LoaderEngine loader(done.callback());
    loader.registerImage(badge, atHand);
    loader.registerImage(hint, late);
    loader.Load();
  }
  EXPECT_TRUE(atHand && !late);
  EXPECT_EQ(done.calls, 0);
  game().frames(3);
  EXPECT_EQ(done.calls, 1);

  // 280 x 256 in the catalogue, and at least 24 % of the stage's height.
  EXPECT_DOUBLE_EQ(late->height(), 288);
  // 288 / 256 = 1.125, and 280 times 1.125 is 315.
  EXPECT_DOUBLE_EQ(late->width(), 315);
  EXPECT_DOUBLE_EQ(atHand->height(), 75);
}

} // namespace
} // namespace game
