#pragma once

#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

class SmTextField;

/// The big caption of a wave: it grows in the middle of the screen and fades.
class Wave final : public ui::Container {
public:
  explicit Wave(ui::Container& waver);

  /// Starts over if it is still showing.
  void Show(std::string txt);

private:
  base::Weak<ui::Container> _waver;
  base::Ref<SmTextField> _text;
  ui::TweenSlot _animation;
};

/// Announces each wave with a sound and a `Wave`, and names the current one at the top of the
/// screen.
class Waver final : public ui::Container {
public:
  Waver();

  /// `val` counts from 0.
  void ShowWave(int val);

  void dispose() override;

private:
  base::Ref<SmTextField> _smallText;
  base::Ref<Wave> _wave;
};

} // namespace game
