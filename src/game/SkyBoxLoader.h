#pragma once

#include "base/Callback.h"
#include "game/Constants/TimeOfDay.h"
#include "scene/Mesh.h"

#include <string>

namespace game {

/// The sky: four upright pictures around the terrain, with no top and no bottom.
class SkyBoxLoader final : public scene::Node {
public:
  /// Starts loading that time of day's pictures from the sky's `folder`.
  SkyBoxLoader(const std::string& folder, TimeOfDay pora, base::Callback<> onLoaded);

  bool isLoaded() const;
  void addFog() const;
  /// Also drops what is still loading.
  void dispose() override;

private:
  void addWall(double heading, const std::string& path);

  base::Ref<scene::Geometry> _wallShape;
  std::vector<base::Ref<scene::TextureMaterial>> _materials;
  base::Callback<> _onLoaded;
};

} // namespace game
