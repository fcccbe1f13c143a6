#pragma once

#include "base/Signal.h"
#include "game/AssetsPackage/FogRegistry.h"
#include "game/AssetsPackage/GrowingPool.h"
#include "game/Constants/TimeOfDay.h"
#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

#include <array>

namespace runtime {
class Bitmap;
}
namespace scene {
struct Asset;
class Billboard;
class Mesh;
} // namespace scene

namespace game {

class BoomAssets;
class DodatkiPoziomu;
class GoldAssets;
class Malpa;
class Mlotek;
class MonkeyModel;
class RocketModel;
class Teren;
class WTextureMaterial;

/// The 3D resource manager: shared models, terrains, the fog, and the pools of bananas and enemies.
///
/// There is one for the whole run. What it loads exists from `grafikaPobrana` on.
class Grafika final : public base::Object {
public:
  /// Fog colours by time of day: day, afternoon, night.
  static constexpr std::array<scene::Color, 3> FOG{0xC6EBFF, 0xFEA93B, 0x000000};

  /// Starts every load.
  Grafika();
  ~Grafika() override;

  static Grafika* instance();

  /// Sent once: the three shared pictures, the six models and the coin pictures are in.
  base::Signal<> grafikaPobrana;

  /// Rewinds the pools and starts loading a level's terrain, which is returned at once. `onLoaded`
  /// runs inside this call when that terrain is already loaded for that time of day.
  base::Ref<Teren> getTeren(int rozdzial, int nr, TimeOfDay pora, base::Callback<Teren&> onLoaded);
  /// The scenery of a level.
  static base::Ref<DodatkiPoziomu> DodatkiTerenu(int rozdzial, int nr);
  static void LoadLevelResources(bool registered);

  /// Gives every registered material the fog of one of the `FOG` colours, at four times that
  /// colour's base distances.
  void fogOn(scene::Color color);
  /// Half the far distance that the last `fogOn` set: what `setFogDistance` takes to restore it.
  static double OriginFogDistance();
  /// Puts the far distance of every registered material at twice `distance`.
  static void setFogDistance(double distance);
  /// A `WTextureMaterial` does both by itself. Neither minds being repeated.
  static void addMaterial(scene::Material& material) { matLib().add(material); }
  static void removeMaterial(const scene::Material& material) { matLib().remove(material); }
  static FogRegistry& matLib();

  const base::Ref<Mlotek>& getMlotek() const { return _mlotek; }
  static const base::Ref<MonkeyModel>& GetGorylModel() { return instance()->_goryl; }
  static const base::Ref<MonkeyModel>& GetMalpaModel() { return instance()->_monkey; }
  static const base::Ref<RocketModel>& GetRocketModel() { return instance()->_rocket; }
  /// The bike's frame; its only child is the mesh of its wheels.
  static const base::Ref<scene::Mesh>& Rower() { return instance()->_rower; }

  // The pools are rewound at the start of every level.
  static base::Ref<scene::Billboard> GetBanan();
  /// Each sign has an unfogged material of its own, to be faded.
  static base::Ref<scene::Billboard> GetNoBananSprite();
  static base::Ref<Malpa> GetMalpa();
  /// Every enemy made so far, in use or not.
  static const std::vector<base::Ref<Malpa>>& Malpy() { return instance()->_malpy.objects(); }

  static const runtime::Bitmap& BananaBitmapData() { return *instance()->_bananaBitmap; }
  /// 10 x 10 of opaque black, for backgrounds and invisible touch areas.
  static const base::Ref<ui::Texture>& TempTexture();
  static void getStarTexture(const TextureCallback& onLoaded);
  static void getDisabledTexture(const TextureCallback& onLoaded);
  static void getWarningTexture(const TextureCallback& onLoaded);

private:
  void loadPictures();
  void loadObjects();
  template <class Model>
  void loadModel(const char* nameSpace, const char* path, const base::Ref<Model>& model);
  void loadFile(const char* nameSpace, const char* path,
                base::Callback<const scene::Asset&> onAsset, base::Callback<> onParsed = {});
  void addBikePart(const scene::Asset& asset);
  void checkBike() const;
  void objectLoaded();
  void resetIterators();
  void OpisLoaded() const { _loadedTerenFunction(*_currentTeren); }

  base::Ref<Mlotek> _mlotek;
  base::Ref<MonkeyModel> _goryl;
  base::Ref<MonkeyModel> _monkey;
  base::Ref<RocketModel> _rocket;
  base::Ref<scene::Mesh> _rower;
  base::Ref<BoomAssets> _boomAssets;
  base::Ref<GoldAssets> _goldAssets;
  int _objectsLoading = 0;

  base::Ref<WTextureMaterial> _rowerMat;
  base::Ref<WTextureMaterial> _bananMat;
  base::Ref<WTextureMaterial> _noBananMat;
  base::Ref<runtime::Bitmap> _bananaBitmap;

  GrowingPool<scene::Billboard> _banany;
  GrowingPool<scene::Billboard> _noBanany;
  GrowingPool<Malpa> _malpy;

  /// By chapter, then level. Only the current one is loaded.
  std::vector<std::vector<base::Ref<Teren>>> _terenyMesh;
  base::Ref<Teren> _currentTeren;
  base::Callback<Teren&> _loadedTerenFunction;
  double _fogDist = 0;
};

} // namespace game
