#pragma once

#include "game/MainMenu/Widgets/SmTextField.h"
#include "ui/Tween.h"

namespace game {

/// A right-aligned HUD text that pops when it is set. Its origin is the bottom right corner of its
/// box.
class AnimatedTextFieldBase : public ui::Container {
public:
  explicit AnimatedTextFieldBase(std::uint32_t color = SmTextField::DefaultColor);

  std::uint32_t Color() const { return _text->color(); }
  void setColor(std::uint32_t color) { _text->setColor(color); }

  const std::string& Text() const { return _text->text(); }
  void setText(std::string text);

protected:
  void setTextWithoutAnimating(std::string text) { _text->setText(std::move(text)); }

private:
  base::Ref<SmTextField> _text;
  ui::TweenSlot _pop;
};

} // namespace game
