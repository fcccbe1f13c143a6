#pragma once

#include "base/Object.h"

namespace game {

/// Runs `tick` once in every frame that the runtime shows.
class MainLoop : public base::Object {
protected:
  MainLoop();

  virtual void tick() = 0;
};

} // namespace game
