#pragma once

#include "scene/Material.h"

#include <vector>

namespace game {

/// The materials that take the fog of the time of day. It keeps none of them alive.
class FogRegistry {
public:
  /// Gives the material the current fog, unless it is registered already.
  void add(scene::Material& material);
  void remove(const scene::Material& material);
  std::size_t size() const;

  /// For the materials there are and those to come.
  void setFog(const scene::Fog& fog);
  /// For the materials there are.
  void setFarDistance(double distance);

private:
  std::vector<base::Weak<scene::Material>> _materials;
  scene::Fog _fog;
};

} // namespace game
