#pragma once

#include "ui/Container.h"
#include "ui/Tween.h"

#include <optional>
#include <vector>

namespace ui {
class Image;
}

namespace game {

class StoreHammer;

/// The store's tab of hammers: a carousel that is swiped card by card. The focused card stands at
/// the origin and alone takes touches; the others shrink and fade with their distance from it.
class HammersPage final : public ui::Container {
public:
  explicit HammersPage(ui::Container& store);

  /// At the end of the row.
  void addCard(const base::Ref<StoreHammer>& card);
  void addToStage();
  void removeFromStage() { removeFromParent(); }
  void refreshHammersImages();

  int FocusedNumber() const { return _focusedNumber; }

private:
  /// The finger that is moving the row.
  struct Swipe {
    int finger;
    double startX;
    /// In milliseconds.
    std::int64_t startTime;
  };

  void onTouch(ui::TouchEvent& event);
  void drag(double distance);
  void focusOn(int number);
  void fadeCards();

  ui::Container& _store;
  base::Ref<ui::Container> _row = addNew<ui::Container>();
  /// Catches the touches that fall between cards, or on one that is not focused.
  base::Ref<ui::Image> _touchArea;
  std::vector<base::Ref<StoreHammer>> _cards;
  int _focusedNumber = 0;
  std::optional<Swipe> _swipe;
  ui::TweenSlot _focusing;
};

} // namespace game
