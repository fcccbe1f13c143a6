#pragma once

#include "scene/Billboard.h"

namespace game {

/// A number that floats in the scene where points were earned, adds them to the score and fades.
class ScoreFieldSprite final : public scene::Billboard {
public:
  /// Not yet shown or scored. Throws unless `value` is 10, 20, 30, 40, 50, 300 or 800.
  ScoreFieldSprite(unsigned value, const base::Vec3& pos);

  /// A label that is scored now and starts to fade after `removeDelay` seconds.
  static base::Ref<ScoreFieldSprite> show(unsigned value, const base::Vec3& pos,
                                          double removeDelay = 1);

  /// Loads the numbers' pictures through the asset collection of the page being built.
  static void loadResources(bool registered);

  void addToStage();
  /// Fades the label after `delay` seconds, and then disposes it.
  void removeFromStage(double delay = 0);

private:
  unsigned _score;
};

} // namespace game
