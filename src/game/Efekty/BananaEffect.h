#pragma once

#include "base/Math.h"
#include "game/Efekty/Effect.h"
#include "game/Music/SoundSlot.h"

#include <array>
#include <vector>

namespace scene {
class Billboard;
}
namespace ui {
class Tween;
}

namespace game {

class ScoreField3D;

/// The fountain at the end of a level: the saved bananas fly up, and each scores as it lands.
class BananaEffect final : public Effect {
public:
  /// Seconds from one banana's launch to the next.
  static constexpr double launchInterval = 0.05;

  explicit BananaEffect(scene::Node& level) : Effect(level) {}

  /// Does nothing while a fountain is running.
  void BananaVulcan(const base::Vec3& pos, unsigned bananaCount);
  /// Finishes a running fountain at once; every banana still counts.
  void clear() override;

private:
  void throwBanana(const base::Vec3& pos, double delay);
  void bananAnimStart(const base::Ref<scene::Billboard>& banana);
  /// The banana has landed: it scores, and fades away.
  void remove(const base::Ref<scene::Billboard>& banana);
  void play(const base::Ref<ui::Tween>& animation);

  /// Null unless a fountain is running.
  base::Ref<ScoreField3D> _scoreField;
  /// Those of its bananas that have not landed yet.
  unsigned _addedBananas = 0;
  /// The flights and fades, oldest first. The game's group holds them while they run.
  std::vector<base::Weak<ui::Tween>> _anims;
  /// Each sound plays once at a time: a banana that lands cuts off the last one's.
  SoundSlot _landingSound;
  std::array<SoundSlot, 4> _launchSounds;
};

} // namespace game
