#pragma once

#include "ui/Container.h"

namespace game {

/// The one gradient that dims the screen behind a window, and takes every touch that misses it.
class popUpBitMap final : public ui::Container {
public:
  popUpBitMap();

  static popUpBitMap& Instance();

  /// Fades in behind everything of `window`, leaving any other window.
  void add(ui::Container& window);
  /// Fades out, whichever window holds it.
  void remove() { _fadingOut = true; }

private:
  void fade();

  bool _fadingOut = false;
};

} // namespace game
