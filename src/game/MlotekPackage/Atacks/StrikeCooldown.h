#pragma once

#include "ui/Container.h"

namespace game {

class SmButton;
class SmTextField;

/// The wait after a strike: its button grows back while the seconds count down over it.
class StrikeCooldown final : public ui::Container {
public:
  /// The strike's button must have loaded.
  StrikeCooldown(SmButton& strike, base::Callback<> onOver);

  /// `seconds` is at least 1.
  void start(unsigned seconds);
  bool running() const { return parent() != nullptr; }

private:
  void countDown();

  SmButton& _strike;
  base::Callback<> _onOver;
  base::Ref<SmTextField> _timerText;
  unsigned _respowningTime = 0;
};

} // namespace game
