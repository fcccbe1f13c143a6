/*
 * Collects stars, opens the bonus page and compares a picture of the screen with the tile files to
 * see which tiles are uncovered. Tiles are therefore judged by what is drawn, while the badge and
 * the stored count are read from the page and its store. Opening the page marks the new tiles as
 * seen, so the visits in a test build on one another.
 */
#include "game/MainMenu/Bonus/BonusPage.h"

#include "drive/Pictures.h"
#include "game/MainMenu/Bonus/Bonus1TileMap.h"
#include "runtime/Files.h"
#include "support/ProgressTest.h"
#include "support/TempFolder.h"

#include <fstream>
#include <numeric>

namespace picture = drive::picture;

namespace game {
namespace {

constexpr const char* moreToGet = "Get all stars to unlock all tiles!";
/// An achievement's banner would cover the top row of tiles for this long.
constexpr int bannerFrames = 300;

/// Opaque pictures are drawn in 16-bit colour, dithered, which moves a channel by up to a step.
bool keepsItsShade(runtime::Pixel seen, runtime::Pixel wanted) {
  // Five bits a channel give steps of 255 / 31, about 8.2, so 9 covers one step with rounding.
  constexpr int step = 9;
  const auto near = [](int a, int b) { return std::abs(a - b) <= step; };
  return near(seen.r, wanted.r) && near(seen.g, wanted.g) && near(seen.b, wanted.b);
}

class Bonus : public ProgressTest {
protected:
  // Set in the constructor because that runs before SetUp.
  Bonus() { setup.drawing = drive::Drawing::OnDemand; }

  void open() {
    // Worlds count from 0 here and in UnShownTiles, but from 1 in getPath and in the store's key.
    BonusPage::Instance().Show(0);
    settle();
  }

  runtime::Bitmap screen() {
    const auto file = _folder.path / "screen.png";
    game().shot(file);
    // Binary mode keeps the bytes of the PNG as they are on every platform.
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
    return runtime::Bitmap::decode(bytes, file);
  }

  /// The numbers of the tile files that are on the screen in their places.
  std::vector<int> tilesShown() {
    // One picture serves all tiles, so they are judged at the same moment.
    const runtime::Bitmap shot = screen();
    std::vector<int> files;
    for (int tile = 0; tile < Bonus1TileMap::tileCount; ++tile) {
      const runtime::Bitmap wanted = runtime::readBitmap(BonusPage::getPath(1, tile + 1));
      // The offset is the corner of the tiled area on the screen: tile 0 at (0, 448) is looked for
      // at (130, 552).
      const glm::ivec2 corner = Bonus1TileMap::getPosition(tile) + glm::ivec2(130, 104);
      runtime::Bitmap seen(wanted.width(), wanted.height());
      // The negative offset moves the screen so that the tile's corner lands on (0, 0), and only
      // its area is kept.
      seen.copyPixels(shot, -corner.x, -corner.y);
      if (std::ranges::equal(seen.pixels(), wanted.pixels(), keepsItsShade)) {
        files.push_back(tile + 1);
      }
    }
    return files;
  }

private:
  TempFolder _folder;
};

TEST(Bonus1TileMap, WorksFromTheBottomCornersInwards) {
  // The tiles begin at the bottom left, then the bottom right; index 135 is the last of 136.
  EXPECT_EQ(Bonus1TileMap::getPosition(0), glm::ivec2(0, 448));
  EXPECT_EQ(Bonus1TileMap::getPosition(1), glm::ivec2(960, 448));
  EXPECT_EQ(Bonus1TileMap::getPosition(30), glm::ivec2(480, 0));
  EXPECT_EQ(Bonus1TileMap::getPosition(135), glm::ivec2(600, 320));
}

TEST_F(Bonus, StarsRevealTilesInOrderAndTheBadgeCountsTheNewOnes) {
  struct Visit {
    unsigned stars;
    int badge;
    int tiles;
  };
  openMap();
  // The first six stars earn nothing, so with none the count of new tiles is 0 - 6.
  EXPECT_EQ(BonusPage::Instance().UnShownTiles(0), -6);
  // The badge is stars - 6 less those already viewed: at 70 it is 64 - 2 = 62. Seven stars uncover
  // two tiles at once, so from there on the tiles are stars - 5, up to 136 at 141.
  for (const Visit visit : {Visit{6, 0, 0}, {7, 1, 2}, {8, 1, 3}, {70, 62, 65}, {141, 71, 136}}) {
    SCOPED_TRACE(visit.stars);
    reachStars(visit.stars);
    // Lets the banner go before the picture is taken, or covered tiles would not match.
    game().frames(bannerFrames);
    EXPECT_EQ(BonusPage::Instance().UnShownTiles(0), visit.badge);
    open();
    std::vector<int> files(static_cast<std::size_t>(visit.tiles));
    std::iota(files.begin(), files.end(), 1);
    // The files must be 1 to n without a gap, which checks the order as well as the number.
    EXPECT_EQ(tilesShown(), files);
    EXPECT_EQ(shows(moreToGet), visit.stars < 141);
    EXPECT_EQ(BonusPage::Instance().UnShownTiles(0), 0);
    EXPECT_EQ(runtime::openStore("BonusPageObject").getUnsigned("world1ViewedStars"),
              visit.stars - 6);
    game().back();
    settle();
    EXPECT_FALSE(BonusPage::Instance().onStage());
  }
}

TEST_F(Bonus, ItsExitButtonOutlivesAPageSwitch) {
  openMap();
  reachStars(6);
  // Leaves the map and comes back, so the page opens after its surroundings have been switched
  // once.
  Menu::Instance()->MainMenuOn();
  settle();
  openMap();
  open();
  const ui::Point button = game().waitFor(picture::exit).area.centre();
  // The button may be listed among the items and still draw nothing, so its middle is checked for
  // being other than black.
  EXPECT_NE(screen().at(static_cast<int>(button.x), static_cast<int>(button.y)),
            runtime::Pixel::opaque(0x000000));
  game().tap(button);
  EXPECT_FALSE(shows(moreToGet));
}

TEST_F(Bonus, TheGoldBarMakesWayForThePicture) {
  openMap();
  reachStars(6);
  open();
  EXPECT_FALSE(shows(picture::goldBar));
  game().back();
  settle();
  // Closing the page has to bring the bar back, not only opening it take the bar away.
  EXPECT_TRUE(shows(picture::goldBar));
}

} // namespace
} // namespace game
