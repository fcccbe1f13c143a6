#pragma once

#include "game/Enemies/EnemyMeshBuilder.h"
#include "game/Enemies/Extras/ExtrasInventory.h"
#include "scene/Node.h"

namespace game {

/// What every enemy has: a limb rig and the things it wears.
///
/// Position and `lookAt` act on the enemy itself; rotation and scale act on its rig, so that it can
/// tumble or be flattened whichever way it faces.
class EnemyBase : public scene::Node {
public:
  /// The impulse of a walker's hop.
  static constexpr double JumpY = 10;

  EnemyMeshBuilder model;

  /// Wears the item and hangs it on the rig.
  void addItem(const base::Ref<ExtrasBase>& extra);
  /// Stops wearing the item, which hangs where it is until it removes itself.
  void removeItem(ExtrasBase& extra) { inventory.removeExtras(extra); }

  double rotationX() const final { return model.root().rotationX(); }
  double rotationY() const final { return model.root().rotationY(); }
  double rotationZ() const final { return model.root().rotationZ(); }
  void setRotationX(double degrees) final { model.root().setRotationX(degrees); }
  void setRotationY(double degrees) final { model.root().setRotationY(degrees); }
  void setRotationZ(double degrees) final { model.root().setRotationZ(degrees); }
  double scaleX() const final { return model.root().scaleX(); }
  double scaleY() const final { return model.root().scaleY(); }
  double scaleZ() const final { return model.root().scaleZ(); }
  void setScaleX(double scale) final { model.root().setScaleX(scale); }
  void setScaleY(double scale) final { model.root().setScaleY(scale); }
  void setScaleZ(double scale) final { model.root().setScaleZ(scale); }

protected:
  EnemyBase();

  ExtrasInventory inventory{*this};
};

} // namespace game
