#pragma once

#include "ui/Container.h"
#include "ui/Tween.h"

#include <optional>

namespace game {

/// A strip whose content the player drags along one axis. Past its ends it resists, and springs
/// back.
///
/// Its children go into the moving content, whose position lies between 0 and the stage's size less
/// its own.
class DragableSprite : public ui::Container {
public:
  DragableSprite();

  /// False drags along y.
  bool XAxis = true;

  bool IsTouched() const { return _finger.has_value(); }
  /// Released past an end, and on its way back into its bounds.
  bool IsSpringingBack() const { return _springBack.running(); }

  void addChild(const base::Ref<ui::Node>& child) override;
  void removeChild(const base::Ref<ui::Node>& child) override;
  void removeChildren() override;
  std::size_t numChildren() const { return _content->children().size(); }
  const base::Ref<ui::Node>& getChildAt(std::size_t index) const {
    return _content->children().at(index);
  }
  void removeChildAt(std::size_t index) { removeChild(base::Ref<ui::Node>(getChildAt(index))); }

  /// Under the other children, moving with them.
  void addDragableBackground(const base::Ref<ui::Node>& child);
  /// Under the content, and fixed.
  void addBackground(const base::Ref<ui::Node>& image) { addChildAt(image, 0); }

  /// Call it after a child has changed its size or place.
  void validateBounds();
  /// Never leaves the bounds.
  void scrollBy(double distance);

private:
  void onTouch(ui::TouchEvent& event);
  void drag(double distance);
  void springBack();
  double offset() const;
  void setOffset(double offset);
  double withinBounds(double offset) const;

  base::Ref<ui::Container> _content = base::make<ui::Container>();
  double _lowerBound = 0;
  std::optional<int> _finger;
  ui::TweenSlot _springBack;
};

} // namespace game
