#pragma once

#include "ui/Container.h"

namespace game {

class DragableSprite;

/// The store's tab of strikes: a row of cards, centred if it fits the stage and dragged if not.
class UpgradesPage final : public ui::Container {
public:
  explicit UpgradesPage(ui::Container& store);

  /// At the end of the row. A card's origin is its middle.
  void addCard(const base::Ref<ui::Node>& card);
  void addToStage();
  void removeFromStage() { removeFromParent(); }

private:
  ui::Container& _store;
  base::Ref<DragableSprite> _strip;
  double _rowWidth = 0;
};

} // namespace game
