/*
 * Builds the closing window in steps: `startLoading` creates the parts and queues their pictures,
 * `layOut` places them when the loader calls back, and `ShowMenu` fills in the result and puts the
 * window on the page. Coordinates count from the middle of the stage, so the bottom edge is at
 * `StageHeightM2`. The win view and the fail view are both built beforehand, and the outcome picks
 * the visible one.
 */
#include "game/MainMenu/Level/EndLevelMenu.h"

#include "game/Advertisment/AdsCenter.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Constants/HintText.h"
#include "game/Main.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Level/WinView.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/GameMusic.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Ustawienia/UserSettings.h"
#include "game/World.h"
#include "ui/Button.h"

namespace game {
namespace {

constexpr double buttonScreenShare = 0.1;
constexpr double buttonMargin = 30;
constexpr double gap = 5;

/// The black strip at the bottom, which holds the buttons.
double stripHeight() {
  // On a screen 800 high this is 0.1 * 800 + 2 * 30 = 140: the share that `layOutButtons` fits the
  // buttons to, with a margin above and below.
  return buttonScreenShare * DisplayObjectUtils::screenHeight() + 2 * buttonMargin;
}

double stripTop() {
  return Menu::StageHeightM2() - stripHeight();
}

} // namespace

EndLevelMenu::EndLevelMenu(levelPage& lvlPage) : _page(lvlPage) {
  showTlo = false;
  OnBackBtnFunction = {this, &EndLevelMenu::BackFun};
}

void EndLevelMenu::startLoading() {
  const auto strip = addNew<ui::Image>(Grafika::TempTexture());
  // Twice the stage width, starting one width left of the middle, covers the full width with room
  // to spare.
  strip->setSize(2 * Menu::StageWidth(), stripHeight());
  strip->setPosition(-Menu::StageWidth(), stripTop());

  _winView = addNew<WinView>(stripTop() - stripHeight() / 2);
  _failView = addNew<ui::Container>();
  _back = addNew<Back>();
  _back->triggerFun = OnBackBtnFunction;
  _repeat = addNew<RepeatBtn>();
  _repeat->triggerFun = {this, &EndLevelMenu::RepeatFun};
  _next = addNew<NextBtn>();
  _next->triggerFun = {this, &EndLevelMenu::NextFun};

  LoaderEngine loader({this, &EndLevelMenu::layOut});
  for (const auto& button : {_back, _repeat, _next}) {
    loader.registerComponent(button);
  }
  loader.registerComponent(_winView);
  loader.registerImage("MainMenu/end menu/tlo-fail", _failPicture);
  loader.Load();
}

void EndLevelMenu::layOut() {
  // `_failPicture` is handed to the loader to fill, so it is first used here, after loading.
  layOutFailView();
  layOutButtons();
  finishLoading();
}

void EndLevelMenu::layOutFailView() {
  _failPicture->setPosition(-_failPicture->width() / 2, gap - Menu::StageHeightM2());
  _failView->addChild(_failPicture);

  const auto hint = _failView->addNew<SmTextField>(Menu::StageWidth(), stripHeight(), 30);
  hint->setUseAsHtml(true);
  hint->setColor(SmTextField::White);
  hint->setVAlign(ui::VAlign::Bottom);
  hint->setText(HintText::GetHintText());
  DisplayObjectUtils::FitObjectByHeight(*hint, 0.15, false);
  hint->setPosition(-hint->width() / 2, stripTop() - stripHeight());
}

void EndLevelMenu::layOutButtons() {
  for (const auto& button : {_back, _repeat, _next}) {
    DisplayObjectUtils::FitObjectByHeight(*button, buttonScreenShare, false);
    button->setY(Menu::StageHeightM2() - buttonMargin - button->height());
  }
  // The repeat button is centred first, as the other two are placed from its edges.
  _repeat->setX(-_repeat->width() / 2);
  _back->setX(_repeat->x() - gap - _back->width());
  _next->setX(_repeat->bounds().right() + gap);
}

void EndLevelMenu::ShowMenu(const MemLevel& lvl) {
  Main::SETTINGS->setTutorialView(false);
  _page.addChild(base::share(this));
  Main::MainAdsController().RemoveBottomBanner();
  GameMusic::StopSoundForLevel();
  setNextButton();

  // Without a recorded outcome, a default `LevelOutcome` decides which view shows.
  const LevelOutcome outcome = Poziom::outcome().value_or(LevelOutcome());
  _winView->visible = outcome.won;
  _failView->visible = !outcome.won;
  if (outcome.won) {
    _winView->present(outcome, lvl.GwiazdyCountForScore(outcome.result));
  } else {
    Mlotek::instance()->PlayMoodAnim(0);
  }
}

void EndLevelMenu::setNextButton() {
  const World& world = *World::instance();
  if (world.IsNextLevelAvaiable()) {
    return;
  }
  // With no next level the button disappears. If there is one that is not available yet, the
  // button stays, dimmed and untouchable, with the reason written over it.
  _next->visible = world.AktywnyPoziom()->memPoziom.NextPoziom() != nullptr;
  _next->touchable = false;
  // Only the button's contents are dimmed, so the caption added to `_next` below keeps its full
  // strength.
  _next->button->contents()->setAlpha(0.5);
  const ui::Rect face = _next->button->bounds();
  const auto caption = _next->addNew<SmTextField>(face.width, 1.5 * face.height, 20);
  caption->setColor(SmTextField::White);
  caption->setText("not enough stars");
  caption->centreOn(face.centre().x, face.centre().y);
}

void EndLevelMenu::BackFun() {
  // After `dispose` only static entry points are used, no member of the menu.
  dispose();
  levelPage::leaveForMap();
}

void EndLevelMenu::RepeatFun() {
  dispose();
  World::instance()->RepeatLevel();
}

void EndLevelMenu::NextFun() {
  dispose();
  World::instance()->NextLevel();
}

} // namespace game
