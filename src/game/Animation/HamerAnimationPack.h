#pragma once

#include "ui/Tween.h"

#include <vector>

namespace game {

/// The tweens of one move of the heroine: they start together, and the move is complete when its
/// end tween is. A pack plays once. Make it with `base::make`; it need not be kept once it plays.
class HamerAnimationPack final : public base::Object {
public:
  /// Runs before the end tween's own completion.
  base::Callback<> onComplete;
  /// Plays after that.
  base::Ref<HamerAnimationPack> nextPack;
  /// Seconds; the creator's note for those who time other animations by this move.
  double totalDuration = 0;

  /// The first of the longest tweens is the end tween. Delays do not count.
  void add(const base::Ref<ui::Tween>& tween);
  /// Adds the tween as the end tween, whatever its length.
  void addLastAnimation(const base::Ref<ui::Tween>& tween);
  void remove(const base::Ref<ui::Tween>& tween);

  void play();
  /// Finishes the tweens at once instead of playing them.
  void stop();

private:
  void considerAsEnd(const base::Ref<ui::Tween>& tween);
  /// Empties the pack, handing its completion to the end tween.
  std::vector<base::Ref<ui::Tween>> release();

  std::vector<base::Ref<ui::Tween>> _tweens;
  base::Ref<ui::Tween> _end;
};

} // namespace game
