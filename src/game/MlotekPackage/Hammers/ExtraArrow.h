#pragma once

#include "scene/Node.h"

namespace scene {
class Material;
}

namespace game {

class EnemyBase;

/// A flat arrow that circles the heroine's place and points at one enemy.
class ExtraArrow final : public scene::Node {
public:
  ExtraArrow(base::Ref<scene::Material> material, const EnemyBase& target);

  const base::Weak<const EnemyBase> enemy;

  void Update();
};

} // namespace game
