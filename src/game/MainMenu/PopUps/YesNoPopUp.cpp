/*
 * Asks a question over one or two buttons that load on their own. Reaching the stage and finishing
 * the load can come in either order, so both run `layOut`, which can be repeated without harm. The
 * text is measured on reaching the stage, and the dim band is sized from it.
 */
#include "game/MainMenu/PopUps/YesNoPopUp.h"

#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/MessageLines.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/SmTextField.h"

namespace game {
namespace {

constexpr double buttonScreenShare = 0.1;
constexpr double buttonGap = 10;
constexpr double bandMargin = 50;

double lineHeight() {
  // A screen 600 high gives 40, as 5% would be only 30; one 1000 high gives 50. The letters take
  // 0.6 of that, so 24 and 30.
  return std::max(40.0, 0.05 * DisplayObjectUtils::screenHeight());
}

} // namespace

YesNoPopUp::YesNoPopUp(bool showNo)
    : _text(addNew<SmTextField>(Menu::StageWidth(), 100)),
      _no(showNo ? addNew<ExitBtn>() : nullptr), _yes(addNew<YesBtn>()) {
  _text->setFontSize(0.6 * lineHeight());
  _text->setColor(SmTextField::White);
  addedToStage.add({this, &YesNoPopUp::reachedStage});
}

void YesNoPopUp::setText(std::string text) {
  _text->setText(std::move(text));
}

bool YesNoPopUp::UseAsHtml() const {
  return _text->useAsHtml();
}

void YesNoPopUp::setUseAsHtml(bool html) {
  _text->setUseAsHtml(html);
}

std::uint32_t YesNoPopUp::Color() const {
  return _text->color();
}

void YesNoPopUp::setColor(std::uint32_t color) {
  _text->setColor(color);
}

void YesNoPopUp::setOnYes(base::Callback<> onYes) {
  _yes->triggerFun = std::move(onYes);
}

void YesNoPopUp::setOnNo(base::Callback<> onNo) {
  // Without a no button the callback is dropped.
  if (_no) {
    _no->triggerFun = std::move(onNo);
  }
}

void YesNoPopUp::startLoading() {
  LoaderEngine loader({this, &YesNoPopUp::buttonsLoaded});
  if (_no) {
    loader.registerComponent(_no);
  }
  loader.registerComponent(_yes);
  loader.Load();
}

void YesNoPopUp::reachedStage() {
  // Measured only now, so text and HTML mode can be set in any order before the window is shown. A
  // later change does not resize it.
  _text->setHeight(lineHeight() * messageLines(_text->text(), UseAsHtml()));
  setTloHeight(_text->height() + _yes->height() + bandMargin);
  layOut();
}

void YesNoPopUp::buttonsLoaded() {
  layOut();
  finishLoading();
}

void YesNoPopUp::layOut() {
  _text->centreOn(0, 0);
  const double buttonTop = _text->bounds().bottom() + buttonGap;
  if (_no) {
    DisplayObjectUtils::FitObjectByHeight(*_no, buttonScreenShare, false);
    _no->setPosition(_no->width() / 2, buttonTop);
  }
  DisplayObjectUtils::FitObjectByHeight(*_yes, buttonScreenShare, false);
  // With buttons 100 wide, yes spans -150 to -50 and no spans 50 to 150. Alone, yes spans -50 to
  // 50.
  _yes->setPosition(_yes->width() * (_no ? -1.5 : -0.5), buttonTop);
}

} // namespace game
