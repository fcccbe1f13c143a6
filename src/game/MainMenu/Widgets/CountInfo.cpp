/*
 * Shows a number over the badge picture, and keeps the count until the text exists.
 */
#include "game/MainMenu/Widgets/CountInfo.h"

#include "game/MainMenu/Widgets/SmTextField.h"

namespace game {

CountInfo::CountInfo() : LoadableImage("MainMenu/adds/countInfo") {
  onLoaded({this, &CountInfo::addText});
}

void CountInfo::setCount(unsigned count) {
  _count = count;
  if (_text) {
    _text->setText(std::to_string(count));
  }
}

void CountInfo::addText() {
  // The text box takes the picture's size, so it has to wait for the load.
  const ui::Rect picture = boundsUnder(ui::Affine(1));
  _text = addNew<SmTextField>(picture.width, picture.height, 20);
  _text->setColor(SmTextField::White);
  setCount(_count);
}

} // namespace game
