/*
 * Shows right-aligned text that jumps to one and a half times its size at each setText and springs
 * back to normal.
 */
#include "game/MainMenu/Hud/AnimatedTextFieldBase.h"

#include "game/MainMenu/MenuConsts.h"
#include "ui/Animate.h"

namespace game {
namespace {

constexpr double popScale = 1.5;

} // namespace

AnimatedTextFieldBase::AnimatedTextFieldBase(std::uint32_t color)
    : _text(
          addNew<SmTextField>(600, MenuConsts::ScoreFieldHeight, MenuConsts::ScoreFieldTextSize)) {
  _text->setColor(color);
  _text->setHAlign(ui::HAlign::Right);
  _text->setVAlign(ui::VAlign::Top);
  // Puts the field's bottom right corner on the origin, so the pop spreads left and up from there.
  _text->setPosition(-_text->width(), -_text->height());
}

void AnimatedTextFieldBase::setText(std::string text) {
  setTextWithoutAnimating(std::move(text));
  setScale(popScale);
  _pop = ui::animate(this, MenuConsts::ScoreAnim, ui::Ease::OutElastic)
             .scale(1)
             .play(ui::menuAnimations());
}

} // namespace game
