#pragma once

#include "ui/Container.h"

namespace game {

/// The banner that announces a completed achievement.
class AchievementNotification : public ui::Container {
public:
  /// The layer that banners go on; the UI root sets it.
  static inline base::Weak<ui::Container> parentContent;
};

} // namespace game
