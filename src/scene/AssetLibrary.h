#pragma once

#include "base/Callback.h"
#include "runtime/Loader.h"
#include "scene/Model.h"

#include <map>
#include <string>

namespace scene {

/// One thing out of a model file: either a mesh or a material.
struct Asset {
  base::Ref<Mesh> mesh;
  base::Ref<Material> material;

  /// Null unless the asset is a material of that kind.
  base::Ref<TextureMaterial> textureMaterial() const;
  base::Ref<ColorMaterial> colorMaterial() const;
};

/// Loads model files and keeps what they hold, each load under a namespace of its own.
class AssetLibrary {
public:
  static AssetLibrary& instance();

  /// In a later frame, reads the packaged file (OBJ when its name ends in ".obj", else glTF), hands
  /// `onAsset` its materials and then its meshes, and calls `onParsed`. What the namespace held
  /// before is removed first.
  void load(const std::string& path, const std::string& nameSpace,
            base::Callback<const Asset&> onAsset, base::Callback<> onParsed = nullptr);

  /// Disposes the namespace's meshes and materials, and cancels its load if that is still pending.
  void removeNamespace(const std::string& nameSpace);

private:
  /// One file: its load while that is pending, and then its contents.
  struct Entry : base::Object {
    std::string path;
    base::Callback<const Asset&> onAsset;
    base::Callback<> onParsed;
    Model model;

    void deliver(runtime::Bytes& file);
    void dispose() override;
  };

  std::map<std::string, base::Ref<Entry>> _entries;
};

} // namespace scene
