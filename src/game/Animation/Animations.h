#pragma once

#include "ui/Animate.h"

namespace game {

/// The game's way to the animation groups of the level and of the heroine ("mlotek").
class Animations {
public:
  Animations() = delete;

  /// Puts the tween on the level's group, and returns it.
  static base::Ref<ui::Tween> Add(const base::Ref<ui::Tween>& tween);
  static void Remove(const base::Ref<ui::Tween>& tween);
  static base::Ref<ui::Tween> AddToMlotek(const base::Ref<ui::Tween>& tween);
  static void RemoveFromMlotek(const base::Ref<ui::Tween>& tween);

  /// The game's pause, of both groups. Its end leaves a heroine who is paused alone as she is.
  static void Pause();
  static void Resume();
  static bool Paused() { return _paused; }

  static void PauseMlotek();
  static void ResumeMlotek();

  /// Finishes the level's animations, then the heroine's.
  static void End();
  static void EndMlotek();
  /// Finishes the menus' animations too. Music fades go on.
  static void RemoveAllAnimations();

private:
  static inline bool _paused = false;
  static inline bool _mlotekPausedAlone = false;
};

} // namespace game
