/*
 * Moves the row of cards with the finger and settles it on one card. A touch starts a swipe, its
 * moves drag the row, and its end is turned into a number of cards, which focusOn limits to the
 * row and animates to. Dragging and animating both call fadeCards, which works out alpha and scale
 * from where a card stands.
 */
#include "game/MainMenu/Store/HammersPage.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Store/StoreHammer.h"
#include "runtime/Clock.h"
#include "ui/Animate.h"
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double cardGap = 30;
constexpr double focusTime = 0.5;
constexpr double minAlpha = 0.2;
constexpr double minScale = 0.5;

// A short swipe still turns one card if it is a flick.
constexpr double minFlickDistance = 50;
constexpr std::int64_t minFlickMilliseconds = 100;
constexpr std::int64_t maxFlickMilliseconds = 500;

/// By how many cards a swipe moves the focus. A positive distance is to the left.
int cardsTurned(double distance, std::int64_t milliseconds) {
  const int direction = distance > 0 ? 1 : -1;
  const double length = std::abs(distance);
  // On a stage 900 wide, a swipe of more than 600 turns two cards and one of more than 300 turns
  // one. A swipe of 80 turns a card if it took, say, 200 milliseconds, but not if it took 600.
  if (length > 2 * Menu::StageWidth() / 3) {
    return 2 * direction;
  }
  const bool flick = length > minFlickDistance && milliseconds > minFlickMilliseconds &&
                     milliseconds < maxFlickMilliseconds;
  return flick || length > Menu::StageWidth() / 3 ? direction : 0;
}

} // namespace

HammersPage::HammersPage(ui::Container& store)
    : _store(store), _touchArea(_row->addNew<ui::Image>(Grafika::TempTexture())) {
  // Unseen, but still there to be touched. It is the row's first child, so the cards lie above it.
  _touchArea->setAlpha(0);
  touched.add({this, &HammersPage::onTouch});
}

void HammersPage::addCard(const base::Ref<StoreHammer>& card) {
  // The width is read at the card's full scale, so the cards are to be added before fadeCards
  // shrinks them. After a card at 0 that is 400 wide, the next stands at 430.
  const double x = _cards.empty() ? 0 : _cards.back()->x() + _cards.back()->width() + cardGap;
  card->setPosition(x, card->height() / 2);
  card->touchable = _cards.empty();
  _cards.push_back(card);
  _row->addChild(card);

  const ui::Rect area = _cards.front()->bounds().united(card->bounds());
  _touchArea->setPosition(area.x, area.y);
  _touchArea->setSize(area.width, area.height);
}

void HammersPage::addToStage() {
  _store.addChild(base::share(this));
  refreshHammersImages();
}

void HammersPage::refreshHammersImages() {
  for (const auto& card : _cards) {
    card->refresh();
  }
  fadeCards();
}

void HammersPage::onTouch(ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  if (!_swipe && touch.phase == ui::TouchPhase::Began) {
    _swipe = Swipe{touch.id, touch.position.x, runtime::milliseconds()};
    // Otherwise the running animation would pull the row against the finger.
    _focusing.stop();
  } else if (!_swipe || touch.id != _swipe->finger) {
    return;
  } else if (touch.phase == ui::TouchPhase::Moved) {
    drag(touch.movement().x);
  } else {
    const int turned =
        cardsTurned(_swipe->startX - touch.position.x, runtime::milliseconds() - _swipe->startTime);
    _swipe.reset();
    // A cancelled touch turns no card, but still focuses, so that the row glides back into place.
    focusOn(_focusedNumber + (touch.cancelled ? 0 : turned));
  }
}

void HammersPage::drag(double distance) {
  const double target = _row->x() + distance;
  // Past an end the row follows at half speed: from 0, a drag of 40 to the right moves it to 20.
  const bool pastAnEnd = target > 0 || target < Menu::StageWidth() - _row->width();
  _row->setX(pastAnEnd ? _row->x() + distance / 2 : target);
  fadeCards();
}

void HammersPage::focusOn(int number) {
  // Needs at least one card, or the upper limit would be -1.
  _focusedNumber = std::clamp(number, 0, static_cast<int>(_cards.size()) - 1);
  const auto& focused = _cards[static_cast<std::size_t>(_focusedNumber)];
  for (const auto& card : _cards) {
    card->touchable = card == focused;
  }
  _focusing = ui::animate(_row, focusTime, ui::Ease::Out)
                  .x(-focused->x())
                  .onUpdate({this, &HammersPage::fadeCards})
                  .play(ui::menuAnimations());
}

void HammersPage::fadeCards() {
  for (const auto& card : _cards) {
    const double distance = std::abs(_row->x() + card->x()) / Menu::StageWidthM2();
    // With an origin scale of 0.9, a card a quarter of the stage away gets 0.9 - 0.5 = 0.4 as its
    // alpha, while its scale stays at 0.5.
    const double presence = std::max(card->originScale() - distance, minAlpha);
    card->setAlpha(presence);
    card->setScale(std::max(presence, minScale));
  }
}

} // namespace game
