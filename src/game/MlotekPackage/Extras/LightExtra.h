#pragma once

#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "ui/Tween.h"

namespace game {

class AtfLoadedData;
class ImageW;

/// Hammer 5's ability: outdoors at night each hit flashes and pushes the dark back for a while.
class LightExtra final : public HammerExtra {
public:
  LightExtra();

  void registerHit(Hit& hit) override;
  double NightFogDistanceMultiplyNumber() const override { return 3; }

  /// The fog distance of the last push; 0 before the first.
  double fogNumber() const { return _fogNumber; }
  /// Also moves the fog of every registered material.
  void setFogNumber(double distance);

private:
  void pictureLoaded(const base::Ref<AtfLoadedData>& picture);
  void flash(double strength);

  double _fogNumber = 0;
  base::Ref<ImageW> _lightImage;
  ui::TweenSlot _fogAnim;
  ui::TweenSlot _lightAnim;
};

} // namespace game
