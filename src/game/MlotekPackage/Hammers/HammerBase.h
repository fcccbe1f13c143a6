#pragma once

#include "game/Constants/AssetInfos/AssetInfo.h"
#include "game/MainMenu/UiExtensions/AtfLoadedData.h"
#include "game/MainMenu/Utils/LoadedComponent.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/Ustawienia/SharedData.h"

namespace scene {
struct Asset;
class Mesh;
class TextureMaterial;
} // namespace scene

namespace game {

/// One of the seven hammers: its settings, whether it has been bought, and its model, which is
/// loaded only while it is equipped.
class HammerBase : public base::Object, public LoadedComponent, public SharedData {
public:
  HammerBase(unsigned number, std::string modelPath, HammerSettings hammerSettings);

  const unsigned hammerNumber;
  const HammerSettings settings;

  /// Whether the player owns it.
  bool Active() const { return _active; }
  /// For when its price has been paid.
  void Unlock();
  void Equip() const;

  /// Loads its store picture into the current page's collection.
  AssetInfo getStoreImage(const TextureCallback& onComplete) const;
  static void getDisabledStoreHammerImage(const TextureCallback& onComplete);
  static void getEquippedStoreHammerImage(const TextureCallback& onComplete);
  static void getEquippedBtnImage(const TextureCallback& onComplete);

  // The model's meshes; null while it is not loaded. The markers are hidden.
  const base::Ref<scene::Mesh>& mlot() const { return _mlot; }
  const base::Ref<scene::Mesh>& front() const { return _front; }
  const base::Ref<scene::Mesh>& back() const { return _back; }

  /// Frees the model, or abandons its load. It can be loaded again.
  virtual void Dispose();
  /// Once per rendered frame while the heroine holds it.
  virtual void Update() {}
  /// At the start of each level.
  virtual void Clear() {}

  std::string DataName() const final;
  void saveData(runtime::Store& store) const final;
  void loadData(const runtime::Store& store) final;

protected:
  /// The model has been read; the load listeners come next.
  virtual void modelParsed() {}
  /// A texture material of the loaded model by its name, or null.
  base::Ref<scene::TextureMaterial> findMaterial(std::string_view name) const;

private:
  void startLoading() final;
  void parseAsset(const scene::Asset& asset);
  void parsed();

  std::string _modelPath;
  bool _active = false;
  base::Ref<scene::Mesh> _mlot;
  base::Ref<scene::Mesh> _front;
  base::Ref<scene::Mesh> _back;
  std::vector<base::Ref<scene::TextureMaterial>> _materials;
};

} // namespace game
