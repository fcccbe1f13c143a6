/*
 * Turns a press into a tap unless the finger has travelled too far on the stage. The button's own
 * trigger just sets a flag; followFinger then compares the touch with the place where the press
 * began, and either calls the tap handler or lets the press go.
 */
#include "game/MainMenu/Store/CardButton.h"

#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/Music/GameMusic.h"

#include <glm/geometric.hpp>

#include <utility>

namespace game {
namespace {

/// How far a finger may slip during a tap, in stage units.
constexpr double tapSlop = 20;

} // namespace

CardButton::CardButton(const AtfLoadedData& picture, base::Callback<> onTap)
    : Button(picture.AtfTexture()), _onTap(std::move(onTap)) {
  GameMusic::registerButton(*this);
  triggered.add({this, [this] { _released = true; }});
  touched.add({this, &CardButton::followFinger});
}

/// Runs after the button itself has seen the event.
void CardButton::followFinger(ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  // Cleared as it is read, so one trigger cannot fire the tap twice.
  const bool released = std::exchange(_released, false);
  // A second finger that lands while the button is held does not replace the press.
  if (touch.phase == ui::TouchPhase::Began && !_pressed) {
    _press = touch;
  }
  const bool swiped =
      touch.id == _press.id && glm::distance(touch.position, _press.position) > tapSlop;
  if (swiped) {
    letGo();
  }
  _pressed = isDown();
  if (released && !swiped) {
    _onTap();
  }
}

PriceButton::PriceButton(const AtfLoadedData& picture, unsigned price, base::Callback<> onTap)
    : CardButton(picture, std::move(onTap)), _price(addNew<SmTextField>(width(), height(), 40)) {
  setPrice(price);
}

void PriceButton::setPrice(unsigned price) {
  _price->setText(std::to_string(price));
}

} // namespace game
