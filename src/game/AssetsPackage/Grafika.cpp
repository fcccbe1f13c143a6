/*
 * Loads the shared pictures, models and terrains, then serves them to the levels. The constructor
 * starts the pictures; the last of them starts the models and coins, a counter tracks those, and
 * at zero grafikaPobrana goes out. For each level getTeren rewinds the pools, drops the previous
 * terrain and loads the next. Fog goes through one registry that exists apart from the manager,
 * while the pool and model getters reach the single instance through a weak pointer and need it
 * alive.
 */
#include "game/AssetsPackage/Grafika.h"

#include "base/Error.h"
#include "game/AssetsPackage/BoomAssets.h"
#include "game/AssetsPackage/GoldAssets.h"
#include "game/AssetsPackage/TerenyMaterials.h"
#include "game/Constants/Consts.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/Enemies/Malpa/MonkeyModel.h"
#include "game/Enemies/Malpa/RocketModel.h"
#include "game/MainMenu/UiExtensions/LoadableAtfTexture.h"
#include "game/MlotekPackage/Extras/Lightining.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/OpcjePoziomow.h"
#include "game/SceneExtensions/WTextureMaterial.h"
#include "game/Sprites/ScoreFieldSprite.h"
#include "game/Teren.h"
#include "gpu/Texture.h"
#include "runtime/Loader.h"
#include "scene/AssetLibrary.h"
#include "scene/Billboard.h"
#include "scene/Geometry.h"
#include "ui/Texture.h"

#include <utility>

namespace game {
namespace {

constexpr const char* RowerJPG = "/Assets/malpa/dodatki/rower/rower.jpg";
constexpr const char* RowerObj = "/Assets/malpa/dodatki/rower/rower.obj";
constexpr const char* Banan = "/Assets/textury/banany/banana.png";
constexpr const char* NoBanan = "/Assets/textury/banany/no-banana.png";
constexpr const char* Mlotek1 = Mlotek::modelPath;
constexpr const char* GorylPath = "/Assets/malpa/goryl/goryl.awd";
constexpr const char* MonkeyPath = "/Assets/malpa/monkey/monkey.awd";
constexpr const char* RocketPath = "/Assets/malpa/rocket/rocket.awd";
constexpr const char* LightiningPath = "/Assets/parciples/lightining/lightining.awd";

constexpr double bananaSize = 50;
constexpr double dayFogFar = 14800;
constexpr double afternoonFogFar = 7800;
constexpr double nightFogNear = 150;

base::Weak<Grafika> current;

/// For one of the shared pictures, which are neither smoothed nor mipmapped.
base::Ref<WTextureMaterial> sharedMaterial(bool alphaBlending) {
  auto material = base::make<WTextureMaterial>();
  material->smooth = false;
  material->mipmap = false;
  material->alphaBlending = alphaBlending;
  return material;
}

scene::Fog baseFog(scene::Color color) {
  if (color == Grafika::FOG[indexOf(TimeOfDay::MORNING)]) {
    return {color, 0, dayFogFar};
  }
  if (color == Grafika::FOG[indexOf(TimeOfDay::EVENING)]) {
    return {color, 0, afternoonFogFar};
  }
  // Any other colour counts as night. This branch needs an active terrain, since the far distance
  // comes from it.
  return {color, nightFogNear, Teren::ActiveTeren->fogDistance()};
}

scene::Fog doubled(const scene::Fog& fog) {
  return {fog.color, 2 * fog.nearDistance, 2 * fog.farDistance};
}

} // namespace

Grafika::Grafika()
    : _rowerMat(sharedMaterial(false)), _bananMat(sharedMaterial(true)),
      _noBananMat(sharedMaterial(true)) {
  current = this;
  SpellFactory::LoadResources();
  _terenyMesh = TerenyMaterials::doMaterials();
  loadPictures();
}

Grafika::~Grafika() = default;

Grafika* Grafika::instance() {
  return current.get();
}

void Grafika::loadPictures() {
  using Picture = const base::Ref<runtime::Bitmap>&;
  // Loads complete one at a time, in this order.
  runtime::loadBitmap(RowerJPG, {this, [this](Picture picture) {
                                   _rowerMat->texture = gpu::Texture::fromBitmap(*picture);
                                 }});
  runtime::loadBitmap(Banan, {this, [this](Picture picture) {
                                _bananaBitmap = picture;
                                _bananMat->texture = gpu::Texture::fromBitmap(*picture);
                              }});
  runtime::loadBitmap(NoBanan, {this, [this](Picture picture) {
                                  _noBananMat->texture = gpu::Texture::fromBitmap(*picture);
                                  loadObjects();
                                }});
}

void Grafika::loadObjects() {
  _boomAssets = base::make<BoomAssets>();
  // Not counted in _objectsLoading, so the signal does not stand for these shapes.
  _boomAssets->load();
  // The coin pool is built right after `grafikaPobrana`, so its pictures are waited for too.
  _goldAssets = base::make<GoldAssets>();
  // Counts as one for both coin pictures; the six files below, four of them through loadModel, add
  // one each and make 7.
  ++_objectsLoading;
  _goldAssets->load({this, &Grafika::objectLoaded});

  _mlotek = base::make<Mlotek>();
  _goryl = base::make<MonkeyModel>(MonkeyMeshTypes::GORILA);
  _monkey = base::make<MonkeyModel>(MonkeyMeshTypes::MONKEY);
  _rocket = base::make<RocketModel>();
  _rower = base::make<scene::Mesh>(nullptr, _rowerMat);

  loadModel("mlotek", Mlotek1, _mlotek);
  loadModel("goryl", GorylPath, _goryl);
  loadModel("monkey", MonkeyPath, _monkey);
  loadModel("rocket", RocketPath, _rocket);
  loadFile("rower", RowerObj, {this, &Grafika::addBikePart}, {this, &Grafika::checkBike});
  loadFile("lightining", LightiningPath, &Lightining::parseAsset);
}

template <class Model>
void Grafika::loadModel(const char* nameSpace, const char* path, const base::Ref<Model>& model) {
  loadFile(nameSpace, path, {model, &Model::parseAsset}, {model, &Model::parsed});
}

void Grafika::loadFile(const char* nameSpace, const char* path,
                       base::Callback<const scene::Asset&> onAsset, base::Callback<> onParsed) {
  ++_objectsLoading;
  const auto parsed = [this, onParsed = std::move(onParsed)] {
    // The file's own last step runs before the count, so listeners of the signal get a model that
    // is already finished.
    onParsed();
    objectLoaded();
  };
  scene::AssetLibrary::instance().load(path, nameSpace, std::move(onAsset), {this, parsed});
}

void Grafika::addBikePart(const scene::Asset& asset) {
  if (!asset.mesh) {
    return;
  }
  const auto& geometry = asset.mesh->geometry;
  // Geometry is changed in place before a mesh of the bike takes it, so frame and wheels get the
  // same scale and half turn.
  geometry->scale(Consts::HARACTER_SCALE);
  geometry->rotateY(180);
  // "Kola" are the wheels.
  if (asset.mesh->name.starts_with('k')) {
    _rower->addChild(base::make<scene::Mesh>(geometry, _rowerMat));
  } else {
    _rower->geometry = geometry;
  }
}

void Grafika::checkBike() const {
  // A part whose name starts with k becomes a child, any other replaces the frame. A file with two
  // wheel meshes, or none, is refused here.
  if (!_rower->geometry || _rower->children().size() != 1) {
    throw base::FileError(RowerObj, "it needs a frame and one mesh of wheels");
  }
}

void Grafika::objectLoaded() {
  if (--_objectsLoading == 0) {
    grafikaPobrana.dispatch();
  }
}

base::Ref<Teren> Grafika::getTeren(int rozdzial, int nr, TimeOfDay pora,
                                   base::Callback<Teren&> onLoaded) {
  // Both numbers count from 0, which is why the error adds 1. A negative one turns into a huge
  // index and fails the range check, before anything has changed.
  const auto chapter = static_cast<std::size_t>(rozdzial);
  const auto level = static_cast<std::size_t>(nr);
  if (chapter >= _terenyMesh.size() || level >= _terenyMesh[chapter].size()) {
    throw base::FileError(TerenyMaterials::tablePath, "it has no level " + std::to_string(nr + 1));
  }
  resetIterators();

  const auto previous = std::exchange(_currentTeren, _terenyMesh[chapter][level]);
  // Asking for the same terrain again keeps its data, so loadData may have nothing left to load.
  if (previous && previous != _currentTeren) {
    previous->disposeTeren();
  }
  // Stored before loadData, which may call OpisLoaded at once; that reads both this callback and
  // _currentTeren.
  _loadedTerenFunction = std::move(onLoaded);
  _currentTeren->loadData(pora, {this, &Grafika::OpisLoaded});
  return _currentTeren;
}

// Everything the pools have made is taken out of play around the rewind, because next may then
// hand it out again.
void Grafika::resetIterators() {
  for (const auto& malpa : _malpy.objects()) {
    malpa->reset();
  }
  _malpy.rewind();
  for (auto* sprites : {&_banany, &_noBanany}) {
    for (const auto& sprite : sprites->objects()) {
      sprite->removeFromParent();
    }
    sprites->rewind();
  }
}

base::Ref<DodatkiPoziomu> Grafika::DodatkiTerenu(int rozdzial, int nr) {
  return OpcjePoziomow::Get(rozdzial, nr);
}

void Grafika::LoadLevelResources(bool registered) {
  ScoreFieldSprite::loadResources(registered);
}

void Grafika::fogOn(scene::Color color) {
  // Doubled here and once more for the registry. By day the base far distance is 14800: _fogDist
  // becomes 29600 and the materials get 59200, the same that setFogDistance(29600) gives.
  const scene::Fog fog = doubled(baseFog(color));
  _fogDist = fog.farDistance;
  matLib().setFog(doubled(fog));
}

double Grafika::OriginFogDistance() {
  return instance()->_fogDist;
}

void Grafika::setFogDistance(double distance) {
  matLib().setFarDistance(2 * distance);
}

FogRegistry& Grafika::matLib() {
  // A function static is made on first use, so materials can register before any Grafika is
  // complete, as those in its initializer list do.
  static FogRegistry registry;
  return registry;
}

base::Ref<scene::Billboard> Grafika::GetBanan() {
  return instance()->_banany.next(
      [] { return base::make<scene::Billboard>(instance()->_bananMat, bananaSize, bananaSize); });
}

base::Ref<scene::Billboard> Grafika::GetNoBananSprite() {
  return instance()->_noBanany.next([] {
    // The texture is read when the sign is made, so its picture has to be in by then. A plain
    // TextureMaterial stays out of the fog registry, which a WTextureMaterial joins by itself.
    auto material = base::make<scene::TextureMaterial>(instance()->_noBananMat->texture);
    material->alphaBlending = true;
    return base::make<scene::Billboard>(material, bananaSize, bananaSize);
  });
}

base::Ref<Malpa> Grafika::GetMalpa() {
  return instance()->_malpy.next([] { return base::make<Malpa>(); });
}

const base::Ref<ui::Texture>& Grafika::TempTexture() {
  static const auto texture = ui::Texture::solid(10, 10, 0x000000);
  return texture;
}

void Grafika::getStarTexture(const TextureCallback& onLoaded) {
  // One loader is made on the first call and serves the later ones; the two getters below work
  // alike.
  static LoadableAtfTexture texture("MainMenu/adds/star");
  texture.Get(onLoaded);
}

void Grafika::getDisabledTexture(const TextureCallback& onLoaded) {
  static LoadableAtfTexture texture("MainMenu/strike_btns/disabled");
  texture.Get(onLoaded);
}

void Grafika::getWarningTexture(const TextureCallback& onLoaded) {
  static LoadableAtfTexture texture("MainMenu/warning");
  texture.Get(onLoaded);
}

} // namespace game
