/*
 * Builds the title page in two steps: the constructor wires the buttons and starts one load for
 * all buttons and pictures, and `layOut` places them when it ends and reports the page as ready.
 * Unseen news joins that load. In that case a clear sheet takes the first touch, which opens a
 * prompt, and its yes button brings up the news page.
 */
#include "game/MainMenu/StartPage/startPage.h"

#include "game/Main.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Buttons/SoundBtn.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "game/MainMenu/StartPage/CreditsPage.h"
#include "game/MainMenu/StartPage/LatestNews.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/Ustawienia/UserSettings.h"

namespace game {

using DisplayObjectUtils::FitObjectByHeight;

startPage::startPage(Menu& parent, Main& main, PageReady onLoaded)
    : _onLoaded(std::move(onLoaded)), _play(addNew<Start>()),
      _sound(addNew<SoundBtn>(main.Settings().sound())), _info(addNew<InfoBtn>()),
      _site(addNew<TorvaneBtn>()), _social(addNew<FacebookBtn>()), _news(base::make<LatestNews>()) {
  _play->triggerFun = {&parent, [&parent] { parent.MenuSwiatowOn(); }};
  _info->triggerFun = &CreditsPage::Show;
  KeyboardHandler::handleWhileOnStage(*this, {this, [&main] { main.Exit(); }});

  LoaderEngine loader({this, &startPage::layOut});
  for (const auto& button : {_play, _sound, _info, _site, _social}) {
    loader.registerComponent(button);
  }
  loader.registerImage("MainMenu/start page/mainTlo", _background);
  loader.registerImage("MainMenu/start page/logo", _logo);
  loader.registerImage("MainMenu/przyciski/social/tlo", _socialPanel);
  // News already seen is not loaded, so it does not delay the page.
  if (!_news->Shown()) {
    loader.registerComponent(_news);
  }
  loader.Load();
}

void startPage::layOut() {
  // Each picture goes in at index 0 and pushes the earlier ones up, so the background ends up
  // lowest, then the logo, then the panel, all beneath the buttons.
  for (const auto& picture : {_socialPanel, _logo, _background}) {
    addChildAt(picture, 0);
  }
  // The larger ratio fills the stage without distortion. For a stage of 800 by 600 and a picture
  // of 1000 by 500 it is 1.2, giving 1200 by 600 with 200 hidden on either side.
  const double cover = std::max(Menu::StageWidth() / _background->width(),
                                Menu::StageHeight() / _background->height());
  _background->setSize(_background->width() * cover, _background->height() * cover);
  _background->centreOn(Menu::StageWidthM2(), Menu::StageHeightM2());
  FitObjectByHeight(*_logo, 0.3);
  FitObjectByHeight(*_play, 0.2);
  _play->centreOn(Menu::StageWidthM2(), Menu::StageHeightM2());
  layOutCorners();
  if (!_news->Shown()) {
    catchFirstTouch();
  }
  _onLoaded(*this);
}

void startPage::layOutCorners() {
  constexpr double gap = 10;
  constexpr double panelMargin = 5;
  for (const auto& button : {_sound, _info, _site, _social}) {
    FitObjectByHeight(*button, 0.075, false);
  }
  _sound->setY(Menu::StageHeight() - _sound->height());

  double bottom = Menu::StageHeight();
  // Stacks upwards from the bottom corner. On a stage 600 high with buttons 45 high, the tops are
  // at 555, 500 and 445.
  for (const auto& button : {_info, _site, _social}) {
    button->setPosition(Menu::StageWidth() - button->width(), bottom - button->height());
    bottom = button->y() - gap;
  }
  _socialPanel->setPosition(_social->x() - panelMargin, _social->y() - panelMargin);
  // Covers the upper two buttons of the stack: in the same example it is 105 high and runs from
  // 440 to 545, leaving the info button outside.
  _socialPanel->setSize(_social->width() + panelMargin, 2 * _social->height() + gap + panelMargin);
}

void startPage::catchFirstTouch() {
  _newsPrompt = base::make<YesNoPopUp>(false);
  _newsPrompt->Load();
  _newsPrompt->setText("There are hot news from banana land world!");
  _newsPrompt->setOnYes({this, &startPage::showNews});

  // Added last, so it lies over the buttons and gets the touch before them.
  ui::Quad& catcher = *addNew<ui::Quad>(Menu::StageWidth(), Menu::StageHeight());
  catcher.setAlpha(0);
  catcher.touched.add({&catcher, [this, &catcher] {
                         catcher.dispose();
                         _newsPrompt->addToStage();
                       }});
}

void startPage::showNews() {
  _newsPrompt->remove();
  // The news page was loaded along with this one, so it can be added at once.
  addChild(_news);
}

} // namespace game
