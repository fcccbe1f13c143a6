/*
 * Shrinks the strike's button and lets it grow back over the whole wait, while a number above it
 * pulses once a second. Being attached to the strike is what marks the cooldown as running.
 */
#include "game/MlotekPackage/Atacks/StrikeCooldown.h"

#include "game/Animation/Animations.h"
#include "game/MainMenu/Buttons/SmButton.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "ui/Button.h"

namespace game {
namespace {

constexpr double textSize = 40;
constexpr double spentButtonScale = 0.2;
constexpr double pulseScale = 2;

} // namespace

StrikeCooldown::StrikeCooldown(SmButton& strike, base::Callback<> onOver)
    : _strike(strike), _onOver(std::move(onOver)),
      _timerText(addNew<SmTextField>(strike.width(), strike.height(), textSize)) {
  _timerText->centreOn(0, 0);
  setPosition(strike.width() / 2, strike.height() / 2);
}

void StrikeCooldown::start(unsigned seconds) {
  _strike.addChild(base::share(this));
  // The inner button is scaled, not the strike, so the countdown keeps its own size.
  _strike.button->setScale(spentButtonScale);
  Animations::Add(ui::animate(_strike.button, seconds).scale(1));
  _respowningTime = seconds;
  countDown();
}

void StrikeCooldown::countDown() {
  if (_respowningTime == 0) {
    // Detached before the callback, which needs running() to be false. A start of 3 shows 3, 2 and
    // 1, and the fourth call ends here.
    removeFromParent();
    _onOver();
    return;
  }
  _timerText->setText(std::to_string(_respowningTime--));
  setScale(pulseScale);
  Animations::Add(
      ui::animate(this, 1, ui::Ease::Out).scale(1).onComplete({this, &StrikeCooldown::countDown}));
}

} // namespace game
