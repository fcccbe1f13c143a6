#pragma once

#include "scene/Mesh.h"

namespace scene {
struct Asset;
}

namespace game {

/// The two meshes of a spell's model file, which circle the heroine. They share a material.
class SpellRings final : public base::Object {
public:
  /// Starts loading `file`, which lies in the device's tree.
  SpellRings(const char* file, const char* nameSpace, double scale);

  base::Ref<scene::Mesh> PlusX;
  base::Ref<scene::Mesh> MinusX;

  /// Puts both around the heroine, not yet turned.
  void show() const;
  void hide() const;

private:
  void parseAsset(const scene::Asset& asset);

  double _scale;
};

} // namespace game
