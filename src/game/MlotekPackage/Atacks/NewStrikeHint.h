#pragma once

#include "base/Object.h"

namespace game {

class SmButton;
class YesNoPopUp;

/// The window that pauses the game to introduce a newly unlocked strike. Hints take turns.
class NewStrikeHint final : public base::Object {
public:
  explicit NewStrikeHint(SmButton& strike);

  /// Has the hint shown the next time the strike's button is on the stage.
  void arm() { _armed = true; }

private:
  void showWhenFree();
  void windowLoaded();
  void close();
  void windowGone();

  SmButton& _strike;
  bool _armed = false;
  base::Ref<YesNoPopUp> _window;
};

} // namespace game
