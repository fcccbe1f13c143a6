#pragma once

#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

/// The base of modal windows. When it reaches the stage it puts its origin at the stage's centre,
/// takes the back key and animates its content in, over a dim band and a gradient that all windows
/// share.
///
/// A subclass's own `addedToStage` listener runs after all of that. `addChild` adds to the animated
/// content, `addChildAt` to the window itself.
class popUp : public ui::Container {
public:
  enum class AnimType { BounceAnim, AlphaAnim };

  explicit popUp(AnimType animType = AnimType::BounceAnim, double animTimeMultiplyNumber = 1);

  /// Whether the default back handler closes the window. It takes the key either way.
  bool BackBtnEnabled = true;
  // These four are read when the window reaches the stage.
  /// Replaces the default back handler.
  base::Callback<> OnBackBtnFunction;
  double BackGroundAlpha = 0.75;
  bool showTlo = true;
  bool showGradiendBackground = true;

  /// The height of the dim band ("tlo"); the last window to set it wins.
  static double tloHeight();
  static void setTloHeight(double height);

  void addChild(const base::Ref<ui::Node>& child) override { _content->addChild(child); }
  void removeChild(const base::Ref<ui::Node>& child) override { _content->removeChild(child); }
  void removeChildren() override { _content->removeChildren(); }

  /// Puts the window on top of the pop-up layer. One that is closing opens again.
  virtual void addToStage();
  /// Animates the window out, then takes it off its parent. From now until it is shown again its
  /// buttons do not fire.
  virtual void remove();
  bool isClosing() const { return locked; }

  double AnimInDuration() const;
  double AnimOutDuration() const;

protected:
  ui::Container& content() const { return *_content; }
  /// Takes the band for this window, as `showTlo` and `BackGroundAlpha` say.
  void placeTlo();

private:
  void opened();
  void closed();
  void releaseBackKey();
  void backPressed();
  /// The content's scale while the window is out of sight.
  double hiddenScale() const { return _animType == AnimType::BounceAnim ? 0 : 1; }

  base::Ref<ui::Container> _content = base::make<ui::Container>();
  AnimType _animType;
  double _timeMultiplier;
  base::Callback<> _backHandler;
  ui::TweenSlot _animation;
};

} // namespace game
