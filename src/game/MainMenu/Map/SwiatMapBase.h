#pragma once

#include "ui/Container.h"

namespace game {

/// The base of a world's map.
class SwiatMapBase : public ui::Container {
public:
  void Pause();
  void Resume();
};

} // namespace game
