#pragma once

#include "game/Enemies/EnemyMeshAnimator.h"
#include "scene/Mesh.h"

#include <array>

namespace game {

class ExtrasBase;
class IEnemyModel;

/// Where on a rig something hangs.
enum class RigPart { RARM, LARM, RLEG, LLEG, HEAD, BODY };

/// An enemy's limb rig: clones of a model's parts, each in a container that turns about its joint.
///
///     root            the enemy's rotation and scale; items without a part of their own
///       Body          the gorilla's sway
///         six joints  each with its mesh and the items worn there
class EnemyMeshBuilder {
public:
  /// Builds a monkey or a gorilla in place of whatever the rig was.
  void setModel(const IEnemyModel& model);
  /// Builds a rocket monkey. Its flame takes the left leg's place.
  void setRocketModel(const IEnemyModel& model);
  const IEnemyModel* EnemyModel() const { return _model; }
  bool isRocketModel() const { return _isRocket; }

  /// Colours a rocket's head; nothing on another rig.
  void setRocketColor(scene::Color color);
  const base::Ref<scene::Material>& Material() const { return _material; }
  /// For this rig's parts alone. A rocket ignores it.
  void setMaterial(const base::Ref<scene::Material>& material);

  void addExtras(const base::Ref<ExtrasBase>& item);
  /// Undoes every swing of a limb, and the root's rotation and scale.
  void resetPose();

  scene::Node& root() const { return *_root; }
  scene::Node& Body() const { return *_body; }
  scene::Node& PReka() const { return *limb(RigPart::RARM).joint; }
  scene::Node& LReka() const { return *limb(RigPart::LARM).joint; }
  scene::Node& PNoga() const { return *limb(RigPart::RLEG).joint; }
  scene::Node& LNoga() const { return *limb(RigPart::LLEG).joint; }
  scene::Node& Glowa() const { return *limb(RigPart::HEAD).joint; }
  scene::Node& Tuluw() const { return *limb(RigPart::BODY).joint; }
  base::Vec3 GlowaScenePosition() const { return limb(RigPart::HEAD).mesh->scenePosition(); }
  base::Vec3 GlowaLocalPosition() const { return limb(RigPart::HEAD).mesh->position(); }

  EnemyMeshAnimator& animator() { return _animator; }

private:
  struct Limb {
    base::Ref<scene::Node> joint = base::make<scene::Node>();
    /// Null when the model has no such part.
    base::Ref<scene::Mesh> mesh;
  };

  const Limb& limb(RigPart part) const { return _limbs[static_cast<std::size_t>(part)]; }
  void build(const IEnemyModel& model);

  const IEnemyModel* _model = nullptr;
  bool _isRocket = false;
  base::Ref<scene::Node> _root = base::make<scene::Node>();
  base::Ref<scene::Node> _body = base::make<scene::Node>();
  std::array<Limb, 6> _limbs;
  base::Ref<scene::Material> _material;
  EnemyMeshAnimator _animator{*this};
};

} // namespace game
