/*
 * Assembles a rig from a model's six parts and hangs items on it. Both setters note the kind of
 * rig and then rebuild it around the same root, body and joint nodes, so references to those nodes
 * stay good when the model changes.
 */
#include "game/Enemies/EnemyMeshBuilder.h"

#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/Enemies/Malpa/IEnemyModel.h"
#include "game/Utils/ObjectConteinerUtils.h"

namespace game {

void EnemyMeshBuilder::setModel(const IEnemyModel& model) {
  _isRocket = false;
  build(model);
}

void EnemyMeshBuilder::setRocketModel(const IEnemyModel& model) {
  _isRocket = true;
  build(model);
}

void EnemyMeshBuilder::build(const IEnemyModel& model) {
  _model = &model;
  ObjectConteinerUtils::removeChilds(*_root, true);

  // In the order of `RigPart`.
  const std::array meshes{model.getRArm(), model.getLArm(), model.getRLeg(),
                          model.getLLeg(), model.getHead(), model.getBody()};
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    auto& [joint, mesh] = _limbs[i];
    mesh = meshes[i];
    // A part that the model lacks leaves the limb's mesh null, which the later loops and
    // `addExtras` check for.
    if (mesh) {
      joint->addChild(mesh);
      // With the pivot at the mesh's own position, the limb swings about that point and not about
      // the body's origin.
      joint->setPivot(mesh->position());
      _body->addChild(joint);
    }
  }
  _root->addChild(_body);
  // Every model needs a body: its mesh is used without a check, and its material stands for the
  // whole rig.
  _material = limb(RigPart::BODY).mesh->material;
  _animator.SetUpAnimator(model);
}

void EnemyMeshBuilder::setRocketColor(scene::Color color) {
  if (_isRocket) {
    limb(RigPart::HEAD).mesh->colorMaterial()->color = color;
  }
}

void EnemyMeshBuilder::setMaterial(const base::Ref<scene::Material>& material) {
  if (_isRocket) {
    return;
  }
  _material = material;
  for (const Limb& part : _limbs) {
    if (part.mesh) {
      part.mesh->material = material;
    }
  }
}

void EnemyMeshBuilder::addExtras(const base::Ref<ExtrasBase>& item) {
  const std::optional<RigPart> part = item->ParentObject();
  if (!part) {
    _root->addChild(item);
    return;
  }
  const auto& [joint, mesh] = limb(*part);
  joint->addChild(item);
  if (mesh) {
    // Item and mesh are children of the same joint, so an equal position puts the item on the
    // limb.
    item->setPosition(mesh->position());
  }
}

void EnemyMeshBuilder::resetPose() {
  _root->resetTransform();
  _body->resetTransform();
  for (const Limb& part : _limbs) {
    part.joint->resetTransform();
  }
}

} // namespace game
