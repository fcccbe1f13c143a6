#pragma once

#include "game/Efekty/Effect.h"
#include "scene/Mesh.h"

namespace scene {
struct Asset;
}

namespace game {

/// The blast of a rocket: a cloud that swells and fades inside a spreading ring.
class ExplosionEffect final : public Effect {
public:
  explicit ExplosionEffect(scene::Node& level);

  /// Does nothing while a blast is running, or before the model has arrived.
  void Explode(const base::Vec3& pos);

private:
  void parseAsset(const scene::Asset& asset);
  void restoreDefaults();
  void shakeCamera() const;
  void finish();

  /// In the scene while a blast is running.
  base::Ref<scene::Node> _container = base::make<scene::Node>();
  base::Ref<scene::Mesh> _body;
  base::Ref<scene::Mesh> _ring;
};

} // namespace game
