/*
 * Loads a button's picture, wraps it in a ui::Button and lets one button at a time respond to
 * touches. Both constructors end in build, directly with a texture at hand or after the asset
 * collection delivers one. A beginning touch takes the shared press, fire runs the callbacks only
 * for its holder, and the end of the touch or leaving the stage gives it up.
 */
#include "game/MainMenu/Buttons/SmButton.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/Music/SoundSlot.h"

namespace game {
namespace {

/// The button that holds the press, and the finger that holds the button.
base::Weak<SmButton> buttonTriggered;
// Has meaning only while buttonTriggered is set.
int pressingFinger = 0;

} // namespace

SmButton::SmButton(std::string assetName) : _assetName(std::move(assetName)) {}

SmButton::SmButton(base::Ref<ui::Texture> upState) : _upState(std::move(upState)) {}

void SmButton::playBtnSound() {
  static SoundSlot click;
  click.playIfFree("/music/inne/btn.mp3");
}

void SmButton::setEnabled(bool enabled) {
  if (button) {
    button->setEnabled(enabled);
  }
}

void SmButton::setScaleWhenDown(double scale) {
  if (button) {
    button->scaleWhenDown = scale;
  }
}

void SmButton::dispose() {
  triggerFun = nullptr;
  localTriggerFun = nullptr;
  Container::dispose();
}

void SmButton::startLoading() {
  if (_upState) {
    build(_upState->width(), _upState->height());
  } else {
    Menu::assetColection().LoadTexture(_assetName, {this, &SmButton::textureArrived}, registered);
  }
}

void SmButton::textureArrived(const base::Ref<AtfLoadedData>& data) {
  _upState = data->AtfTexture();
  build(data->Width(), data->Height());
}

void SmButton::build(double width, double height) {
  button = base::make<ui::Button>(_upState);
  button->background()->setSize(width, height);
  button->scaleWhenDown = ScaleWhenDown;
  button->triggered.add({this, &SmButton::fire});
  button->touched.add({this, &SmButton::onTouch});
  // Without this, a button removed in mid-press and still alive would keep all the others deaf.
  removedFromStage.add({this, &SmButton::givePressUp});
  // Index 0 puts the picture beneath children that were added before loading.
  addChildAt(button, 0);
  finishLoading();
}

void SmButton::onTouch(ui::TouchEvent& event) {
  const ui::Touch& touch = event.touch();
  if (!onStage() || (buttonTriggered && buttonTriggered.get() != this)) {
    return;
  }
  if (!buttonTriggered && touch.phase == ui::TouchPhase::Began) {
    takePress(touch.id);
  }
  // The rest of a touch that began while another button held the press still goes to the ancestors,
  // which have seen its beginning.
  if (buttonTriggered) {
    event.consume();
    // A second finger on the held button is consumed but otherwise ignored, so lifting it does not
    // end the press.
    if (touch.id != pressingFinger) {
      return;
    }
  }

  if (touch.phase == ui::TouchPhase::Began) {
    onBegan(event);
  } else if (touch.phase == ui::TouchPhase::Moved) {
    onMove(event);
  } else {
    // The press must last until the trigger has run, since fire checks it; it is free again by the
    // time onEnd is called.
    givePressUp();
    onEnd(event);
  }
}

void SmButton::takePress(int finger) {
  buttonTriggered = this;
  pressingFinger = finger;
  // A disabled or locked button still takes the press, but silently.
  if (PlaySound && enabled() && !isLocked()) {
    playBtnSound();
  }
}

void SmButton::givePressUp() {
  if (buttonTriggered.get() == this) {
    buttonTriggered = nullptr;
  }
}

void SmButton::fire() {
  // Checked once for both callbacks, so localTriggerFun still runs if triggerFun takes the button
  // off the stage. Either may be empty.
  if (buttonTriggered.get() == this) {
    triggerFun();
    localTriggerFun();
  }
}

} // namespace game
