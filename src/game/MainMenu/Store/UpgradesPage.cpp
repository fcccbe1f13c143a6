/*
 * Sets cards side by side on a strip that can be dragged, and places the strip anew after each
 * card.
 */
#include "game/MainMenu/Store/UpgradesPage.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Widgets/DragableSprite.h"

#include <algorithm>

namespace game {
namespace {

constexpr double cardGap = 5;

} // namespace

UpgradesPage::UpgradesPage(ui::Container& store)
    : _store(store), _strip(addNew<DragableSprite>()) {}

void UpgradesPage::addCard(const base::Ref<ui::Node>& card) {
  const double left = _strip->numChildren() == 0 ? 0 : _rowWidth + cardGap;
  // Two cards 200 wide stand at 100 and 305, and the row is then 405 wide.
  card->setPosition(left + card->width() / 2, card->height() / 2);
  _strip->addChild(card);
  _rowWidth = left + card->width();
  // On a stage 805 wide that row starts at 200; one wider than the stage starts at 0.
  _strip->setX(std::max(0.0, Menu::StageWidth() - _rowWidth) / 2);
}

void UpgradesPage::addToStage() {
  _store.addChild(base::share(this));
}

} // namespace game
