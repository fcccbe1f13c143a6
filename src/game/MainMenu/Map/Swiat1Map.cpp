/*
 * Builds the first world's map in two loading passes, then switches it between an active and a
 * dimmed state. The first pass brings the two background halves, the second the buttons and the
 * level chooser; `mapLoaded` follows when both are done. Activation fades the levels in, and the
 * end of that fade starts a comic if one is due. When the comic goes, the gold bar returns and a
 * postponed rating prompt gets its turn. Two saved flags keep a comic that has been shown from
 * starting by itself again.
 */
#include "game/MainMenu/Map/Swiat1Map.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/Constants/Positions.h"
#include "game/Main.h"
#include "game/MainMenu/Achievements/AchievementsPage.h"
#include "game/MainMenu/Bonus/BonusPage.h"
#include "game/MainMenu/Buttons/BadgeButtons.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Comics/ComicsPage.h"
#include "game/MainMenu/Map/LevelButton.h"
#include "game/MainMenu/Map/LevelMenu.h"
#include "game/MainMenu/Map/MapBackground.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/Markup.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/Ustawienia/DataMenager.h"
#include "game/World.h"
#include "ui/Animate.h"

#include <utility>

namespace game {
namespace {

using MenuConsts::SwiatAnimIn;
using MenuConsts::SwiatAnimOut;

constexpr int chapter = 0;
constexpr ui::Point startComicPlace{200, 640};
constexpr ui::Point endComicPlace{2680, 300};
constexpr double inactiveLevelsAlpha = 0.2;

const WorldStatistics& statistics() {
  return *Main::MainAchievemtController().getWorldStatistics(chapter);
}

void openBonusPage() {
  const unsigned needed = BonusPage::getMinStarsToOpen(chapter);
  // Exactly the needed number of stars is enough.
  if (statistics().StarsCollected() >= needed) {
    BonusPage::Instance().Show(chapter);
    return;
  }
  const std::string stars =
      highlighted(std::to_string(needed) + " stars", InfoPopUp::TextSize() + 5);
  InfoPopUp::ShowInfo("you must colect at least " + stars + " to unlck bonus page.", true,
                      SmTextField::White);
}

template <class T> ui::TweenBuilder<T> ease(const base::Ref<T>& node, double seconds) {
  return ui::animate(node, seconds, ui::Ease::Out);
}

} // namespace

Swiat1Map::Swiat1Map(Main& main, ui::Container& page)
    : _main(main), _page(page), _background(addNew<MapBackground>()),
      _chooser(base::make<LevelMenu>(main)), _store(base::make<StoreBtn>()),
      _bonus(base::make<BonusBtn>()), _achievements(base::make<AchievementsBtn>()) {
  // The comic flags have to be known before the first `entered`, which decides from them whether a
  // comic starts.
  DataMenager::Instance().loadItem(*this);
  _chooser->OnBackBtnFunction = {this, &Swiat1Map::Prev};
  _bonus->triggerFun = &openBonusPage;
  _achievements->triggerFun = &AchievementsPage::Show;
}

void Swiat1Map::startLoading() {
  DeActivate();
  SwiatMapBase::startLoading();
  LoaderEngine loader({this, &Swiat1Map::build});
  loader.registerImage("MainMenu/swiaty/swiat1Map_1", _halves[0], registered);
  loader.registerImage("MainMenu/swiaty/swiat1Map_2", _halves[1], registered);
  loader.Load();
}

void Swiat1Map::build() {
  // The offset is the second half's own width, so the halves meet exactly only when both are
  // equally wide.
  _halves[1]->setX(_halves[1]->width());
  for (const auto& half : _halves) {
    _background->addChild(half);
  }
  // Fitted before the levels and the comic buttons are added, so that their extent has no part in
  // the fitted size.
  _background->fit();
  _background->addChild(levelsSprite);

  LoaderEngine loader({this, &Swiat1Map::placeCornerButtons});
  for (const auto& button : {_bonus, _store, _achievements}) {
    loader.registerComponent(button);
  }
  loader.registerComponent(_chooser, registered);
  addLevelButtons(loader);
  addComicButton(loader, startComicPlace, &Swiat1Map::playStartComic);
  // Checked once, while the map is built. If the world is completed later, this button comes with
  // the next map that is built.
  if (statistics().IsComplete()) {
    addComicButton(loader, endComicPlace, &Swiat1Map::playEndComic);
  }
  loader.Load();
}

void Swiat1Map::addLevelButtons(LoaderEngine& loader) {
  for (int nr = 0; nr < Main::Poziomy()[chapter].length(); ++nr) {
    // Levels count from 0 but their image names from 1: level 0 uses "MainMenu/swiaty/swiat1
    // levele/1".
    const auto button = levelsSprite->addNew<LevelButton>(*this, _main.getPoziom(chapter, nr),
                                                          "MainMenu/swiaty/swiat1 levele/" +
                                                              std::to_string(nr + 1));
    const base::Vec2 place = Positions::LevelButtonPosition(nr, chapter);
    button->setPosition(place.x, place.y);
    levelButtons.push_back(button);
    loader.registerComponent(button, registered);
  }
}

void Swiat1Map::addComicButton(LoaderEngine& loader, ui::Point position,
                               void (Swiat1Map::*play)()) {
  const auto button = _background->addNew<PlayComicsBtn>();
  button->setPosition(position.x, position.y);
  button->triggerFun = {this, play};
  loader.registerComponent(button);
}

void Swiat1Map::placeCornerButtons() {
  // Scaling comes before placing, because the positions below are computed from the scaled widths.
  DisplayObjectUtils::FitObjectByHeight(*_store, 0.25, false);
  DisplayObjectUtils::FitObjectByHeight(*_bonus, 0.15, false);
  DisplayObjectUtils::FitObjectByHeight(*_achievements, 0.15, false);
  // Just off the stage, to slide in.
  _store->setPosition(Menu::StageWidth() - _store->width(), Menu::StageHeight());
  _bonus->setX(-_bonus->width());
  _achievements->setX(Menu::StageWidth());
  for (const auto& button : {_store, _bonus, _achievements}) {
    _page.addChild(button);
  }
  // Has to come last: if the map was activated while loading, `enter` is waiting for this and
  // slides the buttons that were placed above.
  mapLoaded();
}

void Swiat1Map::slideCornerButtons(bool in) {
  // Until loading ends, the buttons have neither their final size nor a place to slide from.
  if (!isLoaded()) {
    return;
  }
  auto& group = ui::menuAnimations();
  const double time = in ? SwiatAnimIn : SwiatAnimOut;
  // The hidden position is the stage's bottom edge. On a stage 768 high, a button 192 high slides
  // in to y = 576 and out to y = 768.
  _cornerSlides[0] =
      ease(_store, time).y(Menu::StageHeight() - (in ? _store->height() : 0)).play(group);
  _cornerSlides[1] = ease(_bonus, time).x(in ? 0 : -_bonus->width()).play(group);
  // Unlike the other two, the achievements button comes in as quickly as it goes out.
  _cornerSlides[2] = ease(_achievements, SwiatAnimOut)
                         .x(Menu::StageWidth() - (in ? _achievements->width() : 0))
                         .play(group);
}

void Swiat1Map::Activate() {
  _background->active = true;
  levelsSprite->touchable = true;
  if (isLoaded()) {
    enter();
  } else {
    // Input is switched on at once, but the fade and the slide need the finished parts and wait
    // for them.
    onLoaded({this, &Swiat1Map::enter});
  }
  SwiatMapBase::Activate();
}

void Swiat1Map::DeActivate() {
  _background->active = false;
  levelsSprite->touchable = false;
  _levelsFade =
      ease(levelsSprite, SwiatAnimOut).alpha(inactiveLevelsAlpha).play(ui::menuAnimations());
  slideCornerButtons(false);
  SwiatMapBase::DeActivate();
}

void Swiat1Map::enter() {
  _levelsFade = ease(levelsSprite, SwiatAnimIn)
                    .alpha(1)
                    .onComplete({this, &Swiat1Map::entered})
                    .play(ui::menuAnimations());
  slideCornerButtons(true);
}

// Starts at most one comic per fade-in, the start comic first. If the world is already complete by
// then, the end comic waits for a later fade-in.
void Swiat1Map::entered() {
  if (!_startComicShown) {
    playStartComic();
  } else if (endComicIsDue()) {
    playEndComic();
  }
}

bool Swiat1Map::endComicIsDue() const {
  return statistics().IsComplete() && !_endComicShown;
}

// Asked when the zoom completes, which takes 0.5 seconds, as the levels' fade does. If `entered`
// has not run yet, the flags announce the comic; if it has, the flag is already set and `_comic`
// gives the answer instead.
bool Swiat1Map::tellsStory() const {
  return _comic || !_startComicShown || endComicIsDue();
}

void Swiat1Map::playPoziom(const LevelButton& lvl) {
  addChild(_chooser);
  _chooser->init(lvl);
  _chooser->setPosition(0, 0);
  slideCornerButtons(false);
}

// Serves both the chooser's back button and the page's. An open chooser uses up the action, and
// the false result keeps the page from leaving for the start page.
bool Swiat1Map::Prev() {
  if (!contains(_chooser)) {
    return true;
  }
  slideCornerButtons(true);
  _chooser->remove();
  return false;
}

void Swiat1Map::playStartComic() {
  playComic(_startComicShown, base::make<W1StartComics>());
}

void Swiat1Map::playEndComic() {
  playComic(_endComicShown, base::make<W1EndComics>());
}

// `shown` refers to one of the two member flags. It is set and saved before the comic reaches the
// stage, so a comic that is broken off does not start by itself again. While a comic is up,
// another request changes nothing.
void Swiat1Map::playComic(bool& shown, base::Ref<ComicsPage> comic) {
  if (_comic) {
    return;
  }
  shown = true;
  DataMenager::Instance().saveItem(*this);
  Menu::Instance()->GoldPageOff();
  _comic = std::move(comic);
  _comic->removedFromStage.add({this, &Swiat1Map::comicGone});
  _comic->addToStage();
}

void Swiat1Map::comicGone() {
  // The comic can also go because the map has been left or a level has begun. The gold bar and the
  // rating prompt then stay away.
  if (_background->active && _main.world->phase() == World::Phase::Idle) {
    Menu::Instance()->GoldPageOn();
    comicEnded();
  }
  std::exchange(_comic, nullptr)->dispose();
}

void Swiat1Map::dispose() {
  // Keeps the map alive to the end of this method, even if the base class's clean-up releases the
  // last other reference.
  const auto self = base::hold(this);
  SwiatMapBase::dispose();
  _chooser->dispose();
  if (const auto comic = std::exchange(_comic, nullptr)) {
    comic->dispose();
  }
}

void Swiat1Map::saveData(runtime::Store& store) const {
  store.set("_startComicShown", _startComicShown);
  store.set("_endComicShown", _endComicShown);
}

void Swiat1Map::loadData(const runtime::Store& store) {
  // Without a saved record both flags keep their initial false, and that state is written out. The
  // start comic then plays on the first entry.
  if (!store.has("_startComicShown")) {
    DataMenager::Instance().saveItem(*this);
    return;
  }
  _startComicShown = store.getBool("_startComicShown");
  _endComicShown = store.getBool("_endComicShown");
}

} // namespace game
