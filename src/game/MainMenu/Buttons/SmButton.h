#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"
#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Button.h"

namespace game {

/// The base of the game's buttons: it loads its picture on demand and clicks when it is pressed.
///
/// There is one press for the whole game. While a button holds it, every other is deaf. A button
/// gives it up without firing when it leaves the stage or the touches are cleared.
class SmButton : public ui::Container, public LoadedComponent {
public:
  static constexpr double ScaleWhenDown = 1.2;

  /// Empty, and without size, until it has loaded.
  explicit SmButton(std::string assetName);
  /// From a texture at hand, at that texture's own size; `Load` completes at once.
  explicit SmButton(base::Ref<ui::Texture> upState);

  base::Callback<> triggerFun;
  bool PlaySound = true;
  /// Null until loaded.
  base::Ref<ui::Button> button;

  /// Plays the click, unless one is playing.
  static void playBtnSound();

  // Until the button has loaded it is not enabled, and the setters do nothing.
  bool enabled() const { return button && button->enabled(); }
  virtual void setEnabled(bool enabled);
  double scaleWhenDown() const { return button ? button->scaleWhenDown : ScaleWhenDown; }
  void setScaleWhenDown(double scale);

  const base::Ref<ui::Texture>& mUpState() const { return _upState; }

  void dispose() override;

protected:
  /// For subclasses; called after `triggerFun`.
  base::Callback<> localTriggerFun;

  /// Where badges and captions go. Null until loaded.
  base::Ref<ui::Container> mContents() const { return button ? button->contents() : nullptr; }
  void setMContents(base::Ref<ui::Container> contents) { button->setContents(std::move(contents)); }

  // Called for touches on the button while it is on the stage, enabled or not, unless another
  // button holds the press. `onEnd` follows the trigger, and also comes for a cancelled touch.
  virtual void onBegan(const ui::TouchEvent& /*event*/) {}
  virtual void onMove(const ui::TouchEvent& /*event*/) {}
  virtual void onEnd(const ui::TouchEvent& /*event*/) {}

  void startLoading() override;

private:
  void textureArrived(const base::Ref<AtfLoadedData>& data);
  void build(double width, double height);
  void onTouch(ui::TouchEvent& event);
  void takePress(int finger);
  void givePressUp();
  void fire();

  std::string _assetName;
  base::Ref<ui::Texture> _upState;
};

} // namespace game
