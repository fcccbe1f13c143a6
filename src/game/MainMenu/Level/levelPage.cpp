/*
 * Runs the page that lies over a level and switches it between its start, playing, paused and
 * ended states. `initInfoComponents` builds the parts and loads them, then `layOut` brings up the
 * start menu and reports the page as ready. The static methods reach the page through `newest`, a
 * weak reference that each constructor overwrites, and check for null first. `_playing` is the
 * shared gate: it is on only between `hideStartLevelMenu` and the next start menu, end of level or
 * disposal, and `Pause` obeys it.
 */
#include "game/MainMenu/Level/levelPage.h"
#include "game/Main.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Hud/ComboSprite.h"
#include "game/MainMenu/Hud/ComicSprite.h"
#include "game/MainMenu/Hud/HudColumn.h"
#include "game/MainMenu/Hud/Waver.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Level/EndLevelMenu.h"
#include "game/MainMenu/Level/PauseMenu.h"
#include "game/MainMenu/Level/StartLevelMenu.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/Music/SoundSlot.h"
#include "game/Utils/MyTimer.h"
#include "runtime/Random.h"

#include <algorithm>

namespace game {
namespace {

constexpr double pauseButtonScreenShare = 0.07;
constexpr double smashVolume = 0.6;

// Weak, so that it does not keep a page alive and turns null when the page is gone.
base::Weak<levelPage> newest;

// One draw decides: below 0.4 gives m2, from 0.4 up to 0.7 gives m1, and the rest m3. A draw of
// 0.55 plays m1.
const char* randomSmashSound() {
  const double r = runtime::random();
  if (r < 0.4) {
    return "/music/m2.mp3";
  }
  return r < 0.7 ? "/music/m1.mp3" : "/music/m3.mp3";
}

} // namespace

levelPage::levelPage(PageReady onLoaded) : _onLoaded(std::move(onLoaded)) {
  newest = this;
  KeyboardHandler::handleWhileOnStage(*this, {this, &levelPage::Pause});
}

levelPage* levelPage::instance() {
  return newest.get();
}

const base::Ref<ui::Image>& levelPage::touchSprite() {
  // Made on the first call and kept from then on. It is marked as borrowed because it outlives the
  // pages that hold it in turn.
  static const auto sprite = [] {
    auto image = base::make<ui::Image>(Grafika::TempTexture());
    image->setAlpha(0);
    image->borrowed = true;
    return image;
  }();
  return sprite;
}

Waver* levelPage::waver() {
  return newest ? newest->_waver.get() : nullptr;
}

void levelPage::Boom() {
  if (newest) {
    newest->addNew<ComicSprite>(ComicSprite::Type::BOOM);
  }
}

void levelPage::Smash(double power) {
  if (!newest) {
    return;
  }
  newest->addNew<ComicSprite>(ComicSprite::Type::SMASH, power);
  static SoundSlot smashSound;
  // Only a free slot draws a sound: a draw for nothing would shift the random numbers of the play.
  if (smashSound.sound() == nullptr) {
    smashSound.playIfFree(randomSmashSound(), smashVolume);
  }
}

void levelPage::addFreezeSprite(const base::Ref<ui::Node>& item) {
  if (newest) {
    item->borrowed = true;
    // Index 1 is just above the touch picture, which `layOut` puts at 0.
    newest->addChildAt(item, 1);
  }
}

void levelPage::showStartLevelMenu() {
  if (levelPage* page = instance(); page != nullptr && page->_startMenu) {
    page->_playing = false;
    // The other children are hidden before the menu comes up, so that it is not hidden with them.
    // `hideStartLevelMenu` goes the opposite way: it takes the menu off, then shows the rest.
    page->setChildrenVisible(false);
    page->_startMenu->ShowMenu();
  }
}

void levelPage::hideStartLevelMenu() {
  levelPage* page = instance();
  if (page == nullptr) {
    return;
  }
  page->removeChild(page->_startMenu);
  page->setChildrenVisible(true);
  page->_playing = true;

  Inventory& inventory = *Inventory::instance();
  inventory.Redraw();
  inventory.resetStates();
  page->addChild(inventory.StrikesSprite());
}

void levelPage::showEndLevelMenu(const MemLevel& lvl, double delay) {
  levelPage* page = instance();
  if (page == nullptr || !page->_infoContent) {
    return;
  }
  // A timer left from an earlier call is stopped first, so that the end menu cannot open twice.
  cancelEndLevelMenu();
  page->_playing = false;
  Inventory::instance()->dropCharge();
  page->removeChildren();
  page->addChild(page->_infoContent);
  // The callback holds `lvl` by reference, so the record has to outlive the delay.
  page->_endMenuTimer = MyTimer::after(delay, {page, [page, &lvl] { page->openEndMenu(lvl); }});
}

void levelPage::cancelEndLevelMenu() {
  if (newest && newest->_endMenuTimer) {
    newest->_endMenuTimer->terminate();
  }
}

void levelPage::leaveForMap() {
  Menu::CoreMain->EndLevel();
  Menu::Instance()->removeAllChildren();
}

bool levelPage::isEndMenuShown() const {
  return _endMenu && _endMenu->onStage();
}

void levelPage::openEndMenu(const MemLevel& lvl) {
  removeChildren();
  _endMenu->ShowMenu(lvl);
}

void levelPage::initInfoComponents() {
  _pauseButton = addNew<PauseBtn>();
  _pauseButton->triggerFun = {this, &levelPage::Pause};
  _pauseMenu = base::make<PauseMenu>(*this);
  _endMenu = base::make<EndLevelMenu>(*this);
  _startMenu = base::make<StartLevelMenu>(*this);
  _waver = addNew<Waver>();
  _infoContent = addNew<HudColumn>();

  LoaderEngine loader({this, &levelPage::layOut});
  loader.registerComponent(_pauseButton);
  loader.registerComponent(_pauseMenu);
  loader.registerComponent(_endMenu);
  loader.registerComponent(_startMenu);
  Grafika::LoadLevelResources(true);
  loader.Load();
}

void levelPage::layOut() {
  DisplayObjectUtils::FitObjectByHeight(*_pauseButton, pauseButtonScreenShare, false);
  showStartLevelMenu();
  // Added after `showStartLevelMenu` has hidden the children, so that pass does not reach it.
  // Index 0 keeps it beneath everything else.
  addChildAt(touchSprite(), 0);
  touchSprite()->setSize(Menu::StageWidth(), Menu::StageHeight());
  _onLoaded(*this);
}

void levelPage::setChildrenVisible(bool shown) {
  for (const auto& child : children()) {
    child->visible = shown;
  }
}

// Hands out the first caption not in use and adds one to the pool only when all are busy: with two
// busy, a third is made. The vector holds references to the captions, so its growth does not move
// those already handed out.
ComboSprite& levelPage::comboSprite() {
  const auto free = std::ranges::find_if_not(_comboPool, &ComboSprite::inUse);
  return free != _comboPool.end() ? **free
                                  : *_comboPool.emplace_back(base::make<ComboSprite>(*this));
}

// Both the pause button and the keyboard handler end up here, so the call may come at any time. It
// is ignored before play, after it, off the stage, while the game is paused, and when the menu is
// already up.
void levelPage::Pause() {
  if (_playing && onStage() && !Main::Paused() && !contains(_pauseMenu)) {
    addChild(_pauseMenu);
  }
}

void levelPage::UnPause() {
  _pauseMenu->remove();
  _pauseButton->bringToFront();
}

void levelPage::dispose() {
  // Holds the page until the method ends, as the steps below may release the last other reference
  // to it.
  const auto self = base::hold(this);
  _playing = false;
  if (_endMenuTimer) {
    _endMenuTimer->terminate();
  }
  Container::dispose();

  // Most of what the page built is not among its children at any one time.
  std::vector<base::Ref<ui::Node>> parts{_pauseButton, _pauseMenu, _endMenu,
                                         _startMenu,   _waver,     _infoContent};
  parts.insert(parts.end(), _comboPool.begin(), _comboPool.end());
  _comboPool.clear();
  for (const auto& part : parts) {
    // The parts are null if the page is disposed of before `initInfoComponents` has run.
    if (part) {
      part->dispose();
    }
  }
}

} // namespace game
