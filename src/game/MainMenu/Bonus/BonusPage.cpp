/*
 * Shows a picture put together from separately loaded tiles, and remembers how many stars the
 * player had at the last visit. Adding the page to the menu triggers `opened`, which loads the
 * cover tile; `compose` then covers the locked cells and requests the revealed ones, and `finish`
 * shows the result when the last has arrived. Removing the page triggers `closed`, which drops the
 * holder and the picture. The page object itself and its star count stay for the next visit.
 */
#include "game/MainMenu/Bonus/BonusPage.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/Main.h"
#include "game/MainMenu/Bonus/Bonus1TileMap.h"
#include "game/MainMenu/Buttons/BadgeButtons.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Widgets/DragableSprite.h"
#include "game/Ustawienia/DataMenager.h"
#include "runtime/Loader.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// The stars that open the page. Those beyond them reveal tiles.
constexpr int W1tilesAtStart = 6;
// 17 * 60 = 1020 by 8 * 64 = 512 pixels.
constexpr glm::ivec2 world1BonusBounds{Bonus1TileMap::columns * Bonus1TileMap::world1TileBounds.x,
                                       Bonus1TileMap::rows* Bonus1TileMap::world1TileBounds.y};
constexpr double captionHeight = 100;

const WorldStatistics& world1() {
  return *Main::MainAchievemtController().getWorldStatistics(0);
}

// The cast comes before the subtraction so that the result can be negative: 2 stars give -4.
int starsForTiles() {
  return static_cast<int>(world1().StarsCollected()) - W1tilesAtStart;
}

/// The first star reveals two tiles, so that the last star reveals the last.
int tilesRevealedBy(int stars) {
  // 1 star gives 2 tiles and 135 give all 136; more stars change nothing, and zero or fewer give
  // none.
  return stars > 0 ? std::min(stars + 1, Bonus1TileMap::tileCount) : 0;
}

void paste(runtime::Bitmap& picture, int tile, const runtime::Bitmap& pixels) {
  const glm::ivec2 position = Bonus1TileMap::getPosition(tile);
  picture.copyPixels(pixels, position.x, position.y);
}

} // namespace

BonusPage& BonusPage::Instance() {
  // Nothing that the constructor runs may call `Instance()`, since the static is still being
  // initialised then. `loadData` can run at that point, and passes `*this` instead.
  static const auto page = base::make<BonusPage>();
  return *page;
}

BonusPage::BonusPage() {
  addChild(DisplayObjectUtils::stageCover());
  _caption = addNew<SmTextField>(Menu::StageWidth(), captionHeight, 20);

  _exitBtn = addNew<ExitBtn>();
  // It outlives the page whose collection is current now.
  _exitBtn->registered = false;
  _exitBtn->triggerFun = {this, &BonusPage::HideAndClear};
  // Set before `Load`, so that the placing is not missed if loading ends at once.
  _exitBtn->onLoaded({this, &BonusPage::placeExitBtn});
  _exitBtn->Load();

  DataMenager::Instance().loadItem(*this);
  KeyboardHandler::handleWhileOnStage(*this, _exitBtn->triggerFun);
  addedToStage.add({this, &BonusPage::opened});
  removedFromStage.add({this, &BonusPage::closed});
}

unsigned BonusPage::getMinStarsToOpen(unsigned r) {
  return r == 0 ? W1tilesAtStart : 0;
}

// Counts stars, not tiles: 10 stars with 1 already viewed give 10 - 6 - 1 = 3.
int BonusPage::UnShownTiles(unsigned worldNumber) const {
  return worldNumber == 0 ? starsForTiles() - _world1ViewedStars : 0;
}

std::string BonusPage::getPath(unsigned world, int nr) {
  return DeviceConfig::GetPath("MainMenu/swiaty/bonus/" + std::to_string(world) + "/cut/" +
                               std::to_string(nr) + ".jpg");
}

void BonusPage::Show(unsigned nr) {
  if (nr != 0) {
    InfoPopUp::ShowInfo("there is no bonus page for world " + std::to_string(nr));
    return;
  }
  Menu::Instance()->GoldPageOff();
  Menu::Instance()->addChild(base::share(this));
}

void BonusPage::HideAndClear() {
  Menu::Instance()->GoldPageOn();
  Menu::Instance()->removeChild(base::share(this));
}

void BonusPage::placeExitBtn() {
  _exitBtn->setPosition(Menu::StageWidthM2() - _exitBtn->width() / 2,
                        Menu::StageHeight() - _exitBtn->height());
}

void BonusPage::opened() {
  _holder = base::make<DragableSprite>();
  // A stage 1200 wide leaves (1200 - 1020) / 2 = 90 on the left, and one narrower than the picture
  // starts it at 0. The height has no such limit: at 480 the picture starts at -16 and overhangs
  // equally above and below.
  _holder->setPosition(std::max(0.0, Menu::StageWidth() - world1BonusBounds.x) / 2,
                       (Menu::StageHeight() - world1BonusBounds.y) / 2);
  _caption->setY(std::max(0.0, _holder->y() - captionHeight));

  Menu::Instance()->loadingInfo->show();
  runtime::loadBitmap(DeviceConfig::GetPath("MainMenu/swiaty/bonus/1/slot.jpg"),
                      {_holder.get(), [this](const Picture& slot) { compose(*slot); }});
}

void BonusPage::closed() {
  // The holder becomes a child in `finish`. If it is not one yet, the page was closed during
  // loading, and the loading sign that `finish` would have hidden is still up.
  if (!contains(_holder)) {
    Menu::Instance()->loadingInfo->hide();
  }
  std::exchange(_holder, nullptr)->dispose();
  _picture = {};
}

void BonusPage::compose(const runtime::Bitmap& slot) {
  _caption->setText(
      world1().StarsCollected() == world1().AllStars()
          ? "Congratulations you have all stars from banana land world! you are the best!"
          : "Get all stars to unlock all tiles!");
  // Brought up to date before `saveItem`, so that the new count is what gets stored. It is kept at
  // 0 or above even when there are too few stars to open the page.
  _world1ViewedStars = std::max(starsForTiles(), 0);
  BonusBtn::updateCountInfo();
  DataMenager::Instance().saveItem(*this);

  _picture =
      runtime::Bitmap(world1BonusBounds.x, world1BonusBounds.y, runtime::Pixel::opaque(0x000000));
  const int revealed = tilesRevealedBy(_world1ViewedStars);
  // Locked cells get the cover tile; the revealed ones stay black until their own files arrive.
  for (int tile = revealed; tile < Bonus1TileMap::tileCount; ++tile) {
    paste(_picture, tile, slot);
  }
  // Set in full before the first request, so that an early arrival cannot bring the count to 0 too
  // soon.
  _tilesPending = revealed;
  for (int tile = 0; tile < revealed; ++tile) {
    const auto arrived = [this, tile](const Picture& pixels) { tileArrived(tile, *pixels); };
    runtime::loadBitmap(getPath(1, tile + 1), {_holder.get(), arrived});
  }
  // With no tiles to wait for, `tileArrived` would never run and the page would stay on the
  // loading sign.
  if (revealed == 0) {
    finish();
  }
}

// Tiles may arrive in any order, as each has its own cell and only the count decides the end.
void BonusPage::tileArrived(int tile, const runtime::Bitmap& pixels) {
  paste(_picture, tile, pixels);
  if (--_tilesPending == 0) {
    finish();
  }
}

void BonusPage::finish() {
  // The exchange hands the pixels over and leaves `_picture` empty, so the page does not keep a
  // second copy.
  _holder->addNew<ui::Image>(ui::Texture::fromBitmap(std::exchange(_picture, {})));
  addChild(_holder);
  // The holder has just been added on top, and would otherwise cover the button and the caption.
  _exitBtn->bringToFront();
  _caption->bringToFront();
  Menu::Instance()->loadingInfo->hide();
}

std::string BonusPage::DataName() const {
  return "BonusPageObject";
}

void BonusPage::saveData(runtime::Store& store) const {
  store.set("world1ViewedStars", _world1ViewedStars);
}

void BonusPage::loadData(const runtime::Store& store) {
  if (store.has("world1ViewedStars")) {
    _world1ViewedStars = store.getInt("world1ViewedStars", 0, 0, Bonus1TileMap::tileCount);
  } else {
    // With no stored count, the current one is written at once, which is 0 on a first run.
    DataMenager::Instance().saveItem(*this);
  }
}

} // namespace game
