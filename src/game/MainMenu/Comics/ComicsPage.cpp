/*
 * Plays a story comic as a pop-up page, from loading to the exit button. The page comes on only
 * when both buttons and all panels have loaded; then the menu music stops, and after the opening
 * animation the first panel plays. Each panel's onEnded starts the next, and the last one's shows
 * the exit. Flags record whether the loading overlay is up and the music is stopped, so that each
 * is undone once however the page goes away.
 */
#include "game/MainMenu/Comics/ComicsPage.h"

#include "game/EventCenter/EventCenterEngine.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/Music/GameMusic.h"
#include "game/Utils/MyTimer.h"
#include "game/World.h"
#include "ui/Image.h"

#include <utility>

namespace game {
namespace {

constexpr ComicsImage::Panel startPanels[] = {
    {"MainMenu/comic/storys/1/1", {0, 0}, 1000, "/music/comics/1.mp3"},
    {"MainMenu/comic/storys/1/2", {247, 0}, 1000, "/music/monkey/hit1.mp3"},
    {"MainMenu/comic/storys/1/3", {450, 0}, 200, "/music/monkey/jump1.mp3"},
    {"MainMenu/comic/storys/1/4", {0, 243}, 200, "/music/m3.mp3"},
    {"MainMenu/comic/storys/1/5", {300, 264}, 200, "/music/m2.mp3"},
    {"MainMenu/comic/storys/1/6", {490, 290}, 200, "/music/inne/hammer2.mp3"},
};

constexpr ComicsImage::Panel endPanels[] = {
    {"MainMenu/comic/storys/2/1", {0, 0}, 1000, "/music/comics/3.mp3"},
    {"MainMenu/comic/storys/2/2", {336, 0}, 1000, "/music/comics/2.mp3"},
    {"MainMenu/comic/storys/2/3", {0, 138}, 1000},
    {"MainMenu/comic/storys/2/4", {332, 254}, 1000},
};

constexpr double comicWidth = 750;
constexpr double comicHeight = 512;
constexpr std::uint32_t paperColor = 0x232323;

} // namespace

W1StartComics::W1StartComics() : ComicsPage(startPanels) {}

W1EndComics::W1EndComics() : ComicsPage(endPanels) {}

ComicsPage::ComicsPage(std::span<const ComicsImage::Panel> panels)
    : popUp(AnimType::AlphaAnim, 2), _comic(addNew<ui::Container>()), _skip(base::make<NextBtn>()),
      _exit(base::make<ExitBtn>()) {
  showGradiendBackground = false;
  BackGroundAlpha = 1;
  _skip->triggerFun = {this, &ComicsPage::Skip};
  _exit->triggerFun = OnBackBtnFunction = {this, &ComicsPage::Exit};
  // Another page may tear the comic off without `Exit`.
  removedFromStage.add({this, &ComicsPage::bringMusicBack});

  for (const auto& panel : panels) {
    _panels.push_back(base::make<ComicsImage>(panel));
  }
  // Links each panel to its successor; i is captured by value, so each callback keeps its own
  // index.
  for (std::size_t i = 1; i < _panels.size(); ++i) {
    _panels[i - 1]->onEnded = {this, [this, i] { playPanel(i); }};
  }
  // Needs at least one panel, as back() on an empty vector is undefined.
  _panels.back()->onEnded = {this, &ComicsPage::showExit};
}

void ComicsPage::addToStage() {
  _loading = true;
  Menu::Instance()->loadingInfo->show();
  LoaderEngine loader({this, &ComicsPage::imagesLoaded});
  loader.registerComponent(_skip);
  loader.registerComponent(_exit);
  for (const auto& panel : _panels) {
    loader.registerComponent(panel);
  }
  loader.Load();
}

void ComicsPage::imagesLoaded() {
  _loading = false;
  Menu::Instance()->loadingInfo->hide();
  GameMusic::StopMenuMusic();
  _musicStopped = true;
  setTloHeight(Menu::StageHeight());
  popUp::addToStage();
  // The panels' waits must count.
  EventCenterEngine::GamePoused = false;
  // The duration is in seconds and the timer takes milliseconds.
  MyTimer::after(1000 * AnimInDuration(), {this, &ComicsPage::Play});
}

void ComicsPage::Play() {
  // The paper must be in place before the first panel, because panels insert themselves at index
  // 1, just above it.
  _comic->addNew<ui::Quad>(comicWidth, comicHeight, paperColor);
  // Centres the comic on the page's origin, with its top left corner at (-375, -256).
  _comic->setPosition(-comicWidth / 2, -comicHeight / 2);
  playPanel(0);

  _skip->setScale(0.5);
  // Measured after the scaling, so the halved button sits centred right above the comic's top
  // edge.
  _skip->setPosition(-_skip->width() / 2, _comic->y() - _skip->height());
  addChild(_skip);
}

void ComicsPage::playPanel(std::size_t index) {
  // A panel's timer can still run out while the page closes; no new panel may start then.
  if (!isClosing()) {
    _panels[index]->Play(*_comic);
  }
}

void ComicsPage::Skip() {
  _skip->visible = false;
  for (const auto& panel : _panels) {
    // Ending a waiting panel plays its successor at once, inside this loop; the next step then
    // cuts that pop short too. Panels further on are only marked, and pass with a wait of 1 ms
    // each.
    panel->EndAnimation();
  }
}

void ComicsPage::showExit() {
  _skip->visible = false;
  _exit->setPosition(-_exit->width() / 2,
                     std::min(comicHeight / 2, Menu::StageHeightM2() - _exit->height()));
  addChild(_exit);
}

void ComicsPage::Exit() {
  bringMusicBack();
  remove();
}

void ComicsPage::bringMusicBack() {
  // Exit and the removal from the stage both lead here; the exchange lets only the first act.
  // Outside the Idle phase the menu music stays off.
  if (std::exchange(_musicStopped, false) && World::instance()->phase() == World::Phase::Idle) {
    GameMusic::PlayMenuMusic();
  }
}

void ComicsPage::dispose() {
  // Takes down the overlay if the page goes before imagesLoaded could do so.
  if (std::exchange(_loading, false)) {
    Menu::Instance()->loadingInfo->hide();
  }
  // Panels not yet played are not in the comic, so the list is walked to drop their sounds as
  // well.
  for (const auto& panel : _panels) {
    panel->dispose();
  }
  popUp::dispose();
}

} // namespace game
