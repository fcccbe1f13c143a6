#pragma once

#include "game/Constants/TimeOfDay.h"
#include "game/MainMenu/PopUps/popUp.h"

namespace game {

/// The time-of-day chooser.
class LevelMenu : public popUp {
public:
  void playLevel(TimeOfDay pora);
};

} // namespace game
