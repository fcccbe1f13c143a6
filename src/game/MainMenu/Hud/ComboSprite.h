#pragma once

#include "game/MainMenu/Widgets/SmTextField.h"
#include "ui/Tween.h"

namespace game {

/// "Combo !" and its bonus, rising from the middle of the screen when one hit reached several
/// enemies.
class ComboSprite final : public SmTextField {
public:
  explicit ComboSprite(ui::Container& lvlPage);

  bool inUse() const { return _rise.running(); }
  /// Shows the caption for `val` enemies and adds the bonus to the level's score. Does nothing for
  /// fewer than two, or while it is in use.
  void combo(int val);

private:
  base::Weak<ui::Container> _page;
  base::Ref<SmTextField> _bonusText;
  ui::TweenSlot _rise;
};

} // namespace game
