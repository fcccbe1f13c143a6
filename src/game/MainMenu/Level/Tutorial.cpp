/*
 * Walks the player through the hints in `lessons` one at a time, each with two pictures that swap
 * every second. The constructor puts up the loading window and loads both steps together; when the
 * loader reports, `loaded` takes the window down and shows the first step. After that the hint's
 * yes callback drives `nextStep`, until the steps run out and `_onEnd` is called.
 */
#include "game/MainMenu/Level/Tutorial.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/Utils/MyTimer.h"

namespace game {
namespace {

struct Lesson {
  const char* text;
  /// Followed by 1 and by 2.
  const char* pictures;
  bool onTheRight;
};

constexpr std::array<Lesson, 2> lessons{{
    {"tap and move to rotate camera", "MainMenu/tutorial/rotate", true},
    {"tap and hold to strike. the longer you hold the more powerful strike will be",
     "MainMenu/tutorial/strike", false},
}};
constexpr double pictureMilliseconds = 1000;

} // namespace

Tutorial::Tutorial(base::Callback<> onEnd) : _onEnd(std::move(onEnd)) {
  Menu::Instance()->loadingInfo->show();
  LoaderEngine loader({this, &Tutorial::loaded});
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    auto& [hint, pictures] = _steps[i];
    hint = base::make<YesNoPopUp>(false);
    hint->setText(lessons[i].text);
    hint->setOnYes({this, &Tutorial::nextStep});
    hint->showGradiendBackground = false;
    hint->BackGroundAlpha = 0.5;
    hint->BackBtnEnabled = false;
    loader.registerComponent(hint);
    loader.registerImage(std::string(lessons[i].pictures) + "1", pictures[0]);
    loader.registerImage(std::string(lessons[i].pictures) + "2", pictures[1]);
  }
  loader.Load();
}

void Tutorial::loaded() {
  Menu::Instance()->loadingInfo->hide();
  showStep();
}

void Tutorial::showStep() {
  _steps[_step].hint->addToStage();
  showPicture(0);
}

void Tutorial::showPicture(std::size_t index) {
  const auto& picture = _steps[_step].pictures[index];
  picture->setPosition(lessons[_step].onTheRight ? Menu::StageWidth() - picture->width() : 0,
                       Menu::StageHeight() - picture->height());
  removeChildren();
  addChild(picture);
  // Each showing books the other picture, as `1 - index` turns 0 into 1 and 1 into 0, so the
  // swapping goes on until `nextStep` terminates the timer.
  _pictureTimer =
      MyTimer::after(pictureMilliseconds, {this, [this, index] { showPicture(1 - index); }});
}

void Tutorial::nextStep() {
  // The timer has to stop before `_step` moves on: its callback indexes `_steps` with it, and
  // after the last hint `_step` is 2, one past the end.
  _pictureTimer->terminate();
  _steps[_step].hint->remove();
  if (++_step < _steps.size()) {
    showStep();
  } else {
    _onEnd();
  }
}

} // namespace game
