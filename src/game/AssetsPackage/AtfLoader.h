#pragma once

#include "base/Callback.h"

#include <string>

namespace gpu {
class Texture;
}
namespace scene {
class Mesh;
}

namespace game {

/// Loads the compressed textures of 3D meshes. One that is still in use is shared.
class AtfLoader {
public:
  AtfLoader() = delete;

  /// The key under which a mesh's user data names its texture, relative to the device's tree.
  static constexpr const char* ExtraTexVar = "materialPath";

  /// `path` is a full packaged path. The notice comes in a later frame.
  static void load(std::string path, base::Callback<const base::Ref<gpu::Texture>&> onLoaded);

  /// Gives the mesh a new two-sided `WTextureMaterial` of the texture that its user data names,
  /// then calls `onLoaded`. The load is dropped with the mesh.
  /// For a mesh that names no texture the result is false, and no notice comes.
  static bool loadMaterial(scene::Mesh& target, base::Callback<> onLoaded = {});
};

} // namespace game
