/*
 * Loads model files into materials and meshes and holds them by namespace. A load first clears its
 * namespace, then registers an entry and asks for the bytes; when they arrive, the entry parses
 * them into its model and passes the parts to the receiver. The entry stays in the map afterwards,
 * because removal needs its model to dispose what was loaded.
 */
#include "scene/AssetLibrary.h"

namespace scene {
namespace {

std::vector<Asset> assetsOf(const Model& model) {
  std::vector<Asset> assets;
  for (const base::Ref<Material>& material : model.materials) {
    assets.push_back({.material = material});
  }
  for (const base::Ref<Mesh>& mesh : model.meshes) {
    assets.push_back({.mesh = mesh});
  }
  return assets;
}

} // namespace

base::Ref<TextureMaterial> Asset::textureMaterial() const {
  return std::dynamic_pointer_cast<TextureMaterial>(material);
}

base::Ref<ColorMaterial> Asset::colorMaterial() const {
  return std::dynamic_pointer_cast<ColorMaterial>(material);
}

AssetLibrary& AssetLibrary::instance() {
  static AssetLibrary library;
  return library;
}

void AssetLibrary::load(const std::string& path, const std::string& nameSpace,
                        base::Callback<const Asset&> onAsset, base::Callback<> onParsed) {
  removeNamespace(nameSpace);
  const auto entry = base::make<Entry>();
  entry->path = path;
  entry->onAsset = std::move(onAsset);
  entry->onParsed = std::move(onParsed);
  _entries[nameSpace] = entry;
  runtime::loadBytes(path, {entry, &Entry::deliver});
}

void AssetLibrary::removeNamespace(const std::string& nameSpace) {
  // Extracting takes the entry out of the map before it is disposed. An unknown namespace gives an
  // empty handle, so removing one twice does nothing.
  if (const auto removed = _entries.extract(nameSpace)) {
    removed.mapped()->dispose();
  }
}

void AssetLibrary::Entry::deliver(runtime::Bytes& file) {
  model = path.ends_with(".obj") ? readObj(file, path) : readGltf(file, path);
  // The loop walks its own list of references, which keeps the assets alive whatever a receiver
  // does meanwhile.
  for (const Asset& asset : assetsOf(model)) {
    onAsset(asset);
  }
  onParsed();
}

void AssetLibrary::Entry::dispose() {
  // A receiver may remove the namespace in the middle of a delivery.
  onAsset = nullptr;
  onParsed = nullptr;
  for (const base::Ref<Mesh>& mesh : model.meshes) {
    mesh->dispose();
  }
  for (const base::Ref<Material>& material : model.materials) {
    material->dispose();
  }
  Object::dispose();
}

} // namespace scene
