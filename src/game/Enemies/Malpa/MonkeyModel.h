#pragma once

#include "game/Enemies/Malpa/IEnemyModel.h"

namespace scene {
struct Asset;
}

namespace game {

/// The model of the monkey or of the gorilla: six parts that share the torso's texture.
class MonkeyModel final : public IEnemyModel {
public:
  explicit MonkeyModel(MonkeyMeshTypes kind) : _kind(kind) {}

  /// Takes one asset of the model file.
  void parseAsset(const scene::Asset& asset);
  /// The model file is complete. Throws when a part other than a leg is missing.
  void parsed() const;

  // New meshes, each with a material of its own, from the model that was parsed last.
  static base::Ref<scene::Mesh> GetHelmet();
  static base::Ref<scene::Mesh> GetParashute();

  MonkeyMeshTypes getAnimatorName() const override { return _kind; }
  double getPathReachDist() const override { return 10; }
  base::Ref<scene::Mesh> getHead() const override { return clone(_head, _body->material); }
  base::Ref<scene::Mesh> getBody() const override { return clone(_body, _body->material); }
  base::Ref<scene::Mesh> getRLeg() const override { return clone(_rLeg, _body->material); }
  base::Ref<scene::Mesh> getLLeg() const override { return clone(_lLeg, _body->material); }
  base::Ref<scene::Mesh> getRArm() const override { return clone(_rArm, _body->material); }
  base::Ref<scene::Mesh> getLArm() const override { return clone(_lArm, _body->material); }

private:
  MonkeyMeshTypes _kind;
  base::Ref<scene::Mesh> _head;
  base::Ref<scene::Mesh> _body;
  base::Ref<scene::Mesh> _rLeg;
  base::Ref<scene::Mesh> _lLeg;
  base::Ref<scene::Mesh> _rArm;
  base::Ref<scene::Mesh> _lArm;
};

} // namespace game
