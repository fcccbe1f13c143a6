/*
 * Turns touches into presses and fires `triggered` on a release close enough to the button.
 * `_finger` holds the id of the touch that presses and is empty otherwise; other touches are
 * ignored until it is free. Disabling, locking or leaving the stage ends a press through `letGo`,
 * which does not fire.
 */
#include "ui/Button.h"

namespace ui {
namespace {

/// How far from the button a finger may stray and still press it, in stage units.
constexpr double strayDistance = 50;
constexpr double disabledAlpha = 0.5;

} // namespace

Button::Button(const base::Ref<Texture>& upState) : _background(_contents->addNew<Image>(upState)) {
  _face->addChild(_contents);
  // The button's own `addChild` would pass the face to `_contents`, which lies inside it, and that
  // throws.
  Container::addChild(_face);
  touched.add({this, &Button::onTouch});
  removedFromStage.add({this, &Button::letGo});
}

void Button::setContents(base::Ref<Container> contents) {
  if (contents != _contents) {
    _contents->removeFromParent();
    _contents = std::move(contents);
    _face->addChild(_contents);
  }
}

void Button::setEnabled(bool enabled) {
  _enabled = enabled;
  _face->setAlpha(enabled ? 1 : disabledAlpha);
  if (!enabled) {
    letGo();
  }
}

void Button::onTouch(TouchEvent& event) {
  const Touch& touch = event.touch();
  if (isLocked()) {
    letGo();
  } else if (touch.phase == TouchPhase::Began && _enabled && !isDown()) {
    press(touch.id);
  } else if (touch.id == _finger) {
    const bool over =
        !touch.cancelled && stageBounds().grown(strayDistance).contains(touch.position);
    if (!over) {
      letGo();
    } else if (touch.phase == TouchPhase::Ended) {
      // The press ends first, so listeners of `triggered` find the button up.
      letGo();
      triggered.dispatch();
    }
  }
}

void Button::press(int finger) {
  _finger = finger;
  // Keeps the middle in place: at scale 0.9 a centre at x = 50 shifts by 5, and 50 * 0.9 + 5 = 50.
  const Point shift = _background->bounds().centre() * (1 - scaleWhenDown);
  _face->setPosition(shift.x, shift.y);
  _face->setScale(scaleWhenDown);
}

void Button::letGo() {
  _finger.reset();
  _face->setPosition(0, 0);
  _face->setScale(1);
}

} // namespace ui
