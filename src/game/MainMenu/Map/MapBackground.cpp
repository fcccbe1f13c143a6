/*
 * Scrolls the map sideways in two parts: touches only record where the dragging finger is, and
 * `glide` moves the picture a share of the way to the target on each frame. The target is kept
 * between the limits that leave the stage covered.
 */
#include "game/MainMenu/Map/MapBackground.h"

#include "base/Math.h"
#include "game/MainMenu/Menu.h"

namespace game {
namespace {

using base::toInt;

constexpr double glideDivisor = 5;

// Outlives the object, so the next map opens where this one was left.
std::optional<double> lastX;

} // namespace

MapBackground::MapBackground() {
  touched.add({this, &MapBackground::onTouch});
  enterFrame.add({this, &MapBackground::glide});
}

void MapBackground::fit() {
  // The larger ratio covers both directions: of 1.5 and 1.2 it takes 1.5. The lines below need the
  // scaled size, so this comes first.
  setScale(std::max(Menu::StageWidth() / width(), Menu::StageHeight() / height()));
  setPosition(lastX.value_or(-Menu::StageWidthM2()), -height() / 2);
  _lowestX = Menu::StageWidthM2() - width();
}

void MapBackground::onTouch(const ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  if (touch.phase == ui::TouchPhase::Began && active && !_drag) {
    _drag = Drag{touch.id, toInt(x()), toInt(touch.position.x), std::trunc(touch.position.x)};
  } else if (_drag && _drag->finger == touch.id) {
    _drag->fingerX = touch.position.x;
    // The last position is aimed at before the drag is dropped, so the picture glides on to it
    // after the finger lifts.
    if (touch.phase == ui::TouchPhase::Ended) {
      aim();
      _drag.reset();
    }
  }
}

void MapBackground::aim() {
  const double highestX = -Menu::StageWidthM2();
  const int target = toInt(_drag->startX + _drag->fingerX - _drag->fingerStartX);
  _targetX = target > highestX   ? toInt(highestX - 1)
             : target < _lowestX ? toInt(_lowestX + 1)
                                 : target;
}

void MapBackground::glide() {
  if (!active) {
    return;
  }
  if (_drag) {
    aim();
  }
  if (_targetX) {
    // Covers a fifth of the remaining way each frame: from 0 towards 100 it moves 20, then 16.
    setX(x() + toInt((*_targetX - x()) / glideDivisor));
    lastX = x();
  }
}

} // namespace game
