#pragma once

#include "scene/Mesh.h"

#include <span>
#include <string>
#include <vector>

namespace scene {

/// What a model file holds. The meshes stand alone: none has a parent.
///
/// Model files are right-handed, so the readers negate x and reverse every triangle. A damaged file
/// raises an error that names `path`.
struct Model {
  /// Also those that no mesh wears.
  std::vector<base::Ref<Material>> materials;
  /// A mesh whose file gives it no material has a plain one of its own.
  std::vector<base::Ref<Mesh>> meshes;
};

/// Reads binary glTF 2.0, the contents of an ".awd" file.
Model readGltf(std::span<const std::uint8_t> file, const std::string& path);
/// Reads Wavefront OBJ: a mesh for each object or group, and no materials.
Model readObj(std::span<const std::uint8_t> file, const std::string& path);

} // namespace scene
