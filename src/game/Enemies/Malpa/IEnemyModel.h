#pragma once

#include "game/Enemies/Malpa/MonkeyTypes.h"
#include "scene/Mesh.h"

namespace game {

/// The parts that enemies of one kind are built from.
class IEnemyModel : public base::Object {
public:
  virtual MonkeyMeshTypes getAnimatorName() const = 0;
  /// How near a point of its path the enemy must come.
  virtual double getPathReachDist() const = 0;

  // Each is a new mesh in world units, or null where the model has no such part.
  virtual base::Ref<scene::Mesh> getHead() const = 0;
  virtual base::Ref<scene::Mesh> getBody() const = 0;
  virtual base::Ref<scene::Mesh> getRLeg() const { return nullptr; }
  virtual base::Ref<scene::Mesh> getLLeg() const { return nullptr; }
  virtual base::Ref<scene::Mesh> getRArm() const { return nullptr; }
  virtual base::Ref<scene::Mesh> getLArm() const { return nullptr; }

protected:
  /// Null for a missing part.
  static base::Ref<scene::Mesh> clone(const base::Ref<scene::Mesh>& part,
                                      base::Ref<scene::Material> material);
  /// Throws when the model file has no mesh of that name.
  static void require(const base::Ref<scene::Mesh>& part, const std::string& name);
};

} // namespace game
