#pragma once

#include "ui/Container.h"

namespace game {

/// The "loading..." overlay: it dims the screen, takes every touch and switches the back key off.
class LoadingPage final : public ui::Container {
public:
  explicit LoadingPage(ui::Container& par);

  void show();
  /// One `hide` undoes any number of `show` calls.
  void hide();

private:
  base::Weak<ui::Container> _layer;
};

} // namespace game
