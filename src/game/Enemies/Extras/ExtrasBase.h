#pragma once

#include "game/Enemies/EnemyMeshBuilder.h"

#include <optional>

namespace game {

class AnimationBase;
class EnemyBase;
class ExtrasInventory;
class Hit;

/// Something that an enemy wears. It reacts to hits on its wearer and leaves with an animation of
/// its own.
class ExtrasBase : public scene::Node {
public:
  /// The wearer; the inventory sets and clears it.
  EnemyBase* owner = nullptr;

  /// Spilled when the hit that knocks the item off has smashed its wearer.
  virtual unsigned CoinsForSmash() const { return 0; }
  /// None hangs the item in the rig's root.
  virtual std::optional<RigPart> ParentObject() const { return std::nullopt; }
  /// The heavier, the lower a hit throws it.
  virtual double Weight() const;
  // Added to the wearer's speed and gravity.
  virtual double SpeedVal() const { return 0; }
  virtual double GravityVal() const { return 0; }

  const base::Ref<scene::Material>& Material() const { return _mesh->material; }
  virtual void setMaterial(const base::Ref<scene::Material>& material);

  virtual void onHit(Hit& hit) = 0;

  /// For the inventory: the item leaves the one that it was in.
  void Add(ExtrasInventory& inventory);
  /// Is knocked off, and ends as the hit decides.
  void Remove(Hit& hit);
  /// Vanishes at once, from wherever it is.
  void Remove();
  /// Stays where it is seen and fades out in white.
  void RemoveWithStandardAnim();

protected:
  explicit ExtrasBase(base::Ref<scene::Mesh> mesh);

  scene::Mesh& mesh() const { return *_mesh; }

private:
  void leaveInventory();
  void moveIntoScene();
  void startDestruction(base::Ref<AnimationBase> animation);
  void stepDestruction();
  void endDestruction();

  base::Ref<scene::Mesh> _mesh;
  ExtrasInventory* _inventory = nullptr;
  base::Ref<AnimationBase> _destruction;
};

} // namespace game
