#pragma once

#include "game/Enemies/Malpa/IEnemyModel.h"

namespace scene {
struct Asset;
}

namespace game {

/// The model of the rocket monkey: a torso, a head in the colour of its spell, and a flame.
class RocketModel final : public IEnemyModel {
public:
  /// Takes one asset of the model file.
  void parseAsset(const scene::Asset& asset);
  /// The model file is complete. Throws when a part is missing.
  void parsed() const;

  MonkeyMeshTypes getAnimatorName() const override { return MonkeyMeshTypes::ROCKET; }
  double getPathReachDist() const override { return 20; }
  /// Each head has a colour material of its own.
  base::Ref<scene::Mesh> getHead() const override;
  base::Ref<scene::Mesh> getBody() const override { return clone(_body, _body->material); }
  /// The flame.
  base::Ref<scene::Mesh> getLLeg() const override { return clone(_fire, _body->material); }

private:
  base::Ref<scene::Mesh> _head;
  base::Ref<scene::Mesh> _body;
  base::Ref<scene::Mesh> _fire;
};

} // namespace game
