#pragma once

#include "game/MainMenu/Widgets/LoadableImage.h"

namespace game {

class SmTextField;

/// The number badge on the corner of a button.
class CountInfo final : public LoadableImage {
public:
  CountInfo();

  unsigned Count() const { return _count; }
  /// May be set before the badge has loaded.
  void setCount(unsigned count);

private:
  void addText();

  base::Ref<SmTextField> _text;
  unsigned _count = 0;
};

} // namespace game
