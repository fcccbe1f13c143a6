/*
 * Refills one message window, kept for the whole run, each time `ShowInfo` is called, and hands it
 * to the menu. A tap starts the closing animation and then runs the exit callback of the latest
 * call.
 */
#include "game/MainMenu/PopUps/InfoPopUp.h"

#include "base/Math.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/MessageLines.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"

#include <utility>

namespace game {
namespace {

/// Sizes are given for a screen 600 pixels high, and grow with a higher one.
double onScreen(double size) {
  // On a screen 900 high, 24 becomes 36; on one 480 high it stays 24.
  return std::max(size, size * DisplayObjectUtils::screenHeight() / 600);
}

double lineHeight() {
  return onScreen(80);
}

} // namespace

InfoPopUp::InfoPopUp()
    : _text(base::make<SmTextField>(Menu::StageWidth(), lineHeight(), TextSize())) {
  touched.add({this, &InfoPopUp::onTouch});
}

int InfoPopUp::TextSize() {
  return base::toInt(onScreen(24));
}

double InfoPopUp::textBottom() const {
  return _text->y() + _text->textBounds().bottom();
}

base::Ref<InfoPopUp> InfoPopUp::ShowInfo(std::string val, bool useAsHtml, std::uint32_t col,
                                         double backGoundAlpha, base::Callback<> onExitCall) {
  static const auto window = base::make<InfoPopUp>();
  window->_onExit = std::move(onExitCall);
  window->BackGroundAlpha = backGoundAlpha;

  SmTextField& text = *window->_text;
  text.setHeight(lineHeight() * messageLines(val, useAsHtml));
  text.centreOn(0, 0);
  text.setText(std::move(val));
  text.setColor(col);
  text.setUseAsHtml(useAsHtml);

  window->removeChildren();
  window->addChild(window->_text);
  // A window that is already up does not go through `opened` again, and `removeChildren` has just
  // taken the band out, so it is put back here.
  window->placeTlo();
  setTloHeight(text.height());
  if (window->isClosing()) {
    window->removeFromParent();
  }
  Menu::Instance()->addInfoPopUp(window);
  return window;
}

void InfoPopUp::onTouch(ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  if (touch.phase == ui::TouchPhase::Ended && !touch.cancelled && !isClosing()) {
    remove();
    // The member is emptied before the call, so a callback that shows another message can set a
    // new one without losing it.
    std::exchange(_onExit, nullptr)();
  }
}

} // namespace game
