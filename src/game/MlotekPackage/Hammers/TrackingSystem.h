#pragma once

#include "base/Object.h"

#include <vector>

namespace scene {
class Material;
}

namespace game {

class ExtraArrow;

/// Keeps one arrow for each live monkey of the current wave.
class TrackingSystem {
public:
  explicit TrackingSystem(base::Ref<scene::Material> material) : _material(std::move(material)) {}

  void Update();
  /// Takes every arrow out of the scene.
  void Clear();

private:
  base::Ref<scene::Material> _material;
  std::vector<base::Ref<ExtraArrow>> _arrows;
};

} // namespace game
