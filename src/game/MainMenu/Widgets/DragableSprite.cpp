/*
 * Moves an inner container along one axis as a finger drags it, and keeps its offset between a
 * lower bound and 0. Changes to the content measure that bound again. onTouch follows one finger:
 * its start stops a running spring, its moves go to drag, and its release goes to springBack,
 * which animates any overshoot away.
 */
#include "game/MainMenu/Widgets/DragableSprite.h"

#include "game/MainMenu/Menu.h"
#include "ui/Animate.h"

#include <algorithm>

namespace game {
namespace {

constexpr double springBackTime = 0.5;

} // namespace

DragableSprite::DragableSprite() {
  // The class's own addChild would put the content into itself, so the base version is named.
  Container::addChild(_content);
  addedToStage.add({this, &DragableSprite::validateBounds});
  touched.add({this, &DragableSprite::onTouch});
}

void DragableSprite::addChild(const base::Ref<ui::Node>& child) {
  _content->addChild(child);
  validateBounds();
}

void DragableSprite::removeChild(const base::Ref<ui::Node>& child) {
  _content->removeChild(child);
  validateBounds();
}

void DragableSprite::removeChildren() {
  _content->removeChildren();
  validateBounds();
}

void DragableSprite::addDragableBackground(const base::Ref<ui::Node>& child) {
  _content->addChildAt(child, 0);
  validateBounds();
}

void DragableSprite::validateBounds() {
  // A margin between the origin and the first child is part of the content.
  const ui::Rect area = _content->boundsUnder(ui::Affine{1});
  // On a stage 800 wide, content 1000 wide that starts at 20 leaves a room of -220, so the offset
  // runs from -220 to 0.
  const double room = XAxis ? Menu::StageWidth() - area.width - std::max(area.x, 0.0)
                            : Menu::StageHeight() - area.height - std::max(area.y, 0.0);
  // Content that fits the stage leaves room above 0; the bound is then 0 and the content stays
  // put.
  _lowerBound = std::min(room, 0.0);
}

void DragableSprite::scrollBy(double distance) {
  setOffset(withinBounds(offset() + distance));
}

void DragableSprite::onTouch(ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  // While one finger holds the strip, a second one is ignored.
  if (touch.phase == ui::TouchPhase::Began && !IsTouched()) {
    _finger = touch.id;
    _springBack.stop();
  } else if (touch.id == _finger && touch.phase == ui::TouchPhase::Moved) {
    drag(XAxis ? touch.movement().x : touch.movement().y);
  } else if (touch.id == _finger) {
    _finger.reset();
    springBack();
  }
}

void DragableSprite::drag(double distance) {
  const double target = offset() + distance;
  // With a lower bound of -220 and an offset of -210, a drag of -30 aims at -240, so only half is
  // applied and the offset becomes -225.
  setOffset(target == withinBounds(target) ? target : offset() + distance / 2);
}

void DragableSprite::springBack() {
  if (const double target = withinBounds(offset()); target != offset()) {
    _springBack = ui::animate(this, springBackTime, ui::Ease::Out)
                      .to(&DragableSprite::offset, &DragableSprite::setOffset, target)
                      .play(ui::menuAnimations());
  }
}

double DragableSprite::offset() const {
  return XAxis ? _content->x() : _content->y();
}

void DragableSprite::setOffset(double offset) {
  if (XAxis) {
    _content->setX(offset);
  } else {
    _content->setY(offset);
  }
}

double DragableSprite::withinBounds(double offset) const {
  return std::clamp(offset, _lowerBound, 0.0);
}

} // namespace game
