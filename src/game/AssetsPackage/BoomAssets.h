#pragma once

#include "base/Object.h"

namespace scene {
struct Asset;
class Mesh;
} // namespace scene

namespace game {

/// The shapes that hits leave on the ground.
class BoomAssets final : public base::Object {
public:
  static constexpr double ScaleNumber = 50;

  /// Only the first call loads.
  void load();

  // Each is a new mesh on the shared geometry and texture. Its material is its own, to be faded,
  // and is disposed with it.
  static base::Ref<scene::Mesh> GetStandardMesh();
  static base::Ref<scene::Mesh> GetForwardMesh();
  static base::Ref<scene::Mesh> GetWhirlMesh();

private:
  void parseAsset(const scene::Asset& asset);

  bool _loaded = false;
};

} // namespace game
