#pragma once

#include "ui/Container.h"

namespace game {

/// The bonus picture, revealed tile by tile as stars are collected.
class BonusPage : public ui::Container {
public:
  static BonusPage& Instance();

  int UnShownTiles(unsigned worldNumber) const;
};

} // namespace game
