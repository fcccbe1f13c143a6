/*
 * Loads a terrain in two stages and runs it afterwards. A request for a time of day starts the
 * height map, ground texture and sky as needed, and every arrival comes back to one gate function.
 * Once those are in, the gate starts the scenery, whose loader hands over the ground mesh; once
 * that is in too, it makes this terrain active, sets the effects and runs the caller's callback.
 * Fog and the per-frame turning work on what was loaded.
 */
#include "game/Teren.h"

#include "base/Error.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Constants/Consts.h"
#include "game/DodatkiPoziomu.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Main.h"
#include "game/SkyBoxLoader.h"
#include "gpu/Texture.h"
#include "runtime/Application.h"

#include <utility>

namespace game {
namespace {

/// Of the middle of the sky's pictures, above the ground at the centre.
constexpr double skyHeight = 400;
/// The ground fades a little later than what stands on it.
constexpr double groundFogStretch = 1.1;
constexpr int butterflyCount = 10;
constexpr double degreesPerFrame = 1;

} // namespace

Teren::Teren() = default;
Teren::~Teren() = default;

void Teren::loadData(TimeOfDay pora, base::Callback<> loadedFun) {
  if (roz == -1 || nr == -1) {
    throw base::Error("Can't load teren assets because of lack of data. _Roz, _nr:" +
                      std::to_string(roz) + "," + std::to_string(nr));
  }
  // A new request replaces the callback of one still loading, so only the latest caller is told.
  _onLoaded = std::move(loadedFun);
  if (pora != _currentPora) {
    doMaterials(pora);
  }
  advanceLoading();
}

void Teren::doMaterials(TimeOfDay pora) {
  const bool night = pora == TimeOfDay::NIGHT;
  // Day and afternoon share the ground's texture.
  const bool keepsTexture = !night && _currentPora && _currentPora != TimeOfDay::NIGHT;
  // The texture check above compares with the previous time of day, so this is overwritten only
  // after it. Day to afternoon keeps the texture; night to day, or a first load, fetches it.
  _currentPora = pora;

  // The height map is the same at all times of day, so it is fetched once and not again while a
  // load is pending.
  if (!_heights.map && !_heightMapLoad.pending()) {
    loadHeightMap();
  }
  if (!keepsTexture) {
    loadGroundTexture(night ? nightMaterial : material);
  }
  // The sky differs for each time of day, so it is replaced even where the ground texture is kept.
  // A cave is left with none.
  releaseSkyBox();
  if (!cave) {
    loadSkyBox(pora);
  }
}

void Teren::loadHeightMap() {
  _heightMapLoad = runtime::loadBitmap(heightMap, {this, [this](base::Ref<runtime::Bitmap> map) {
                                                     _heights.map = std::move(map);
                                                     advanceLoading();
                                                   }});
}

void Teren::loadGroundTexture(const std::string& path) {
  releaseGroundTexture();
  _groundMaterial = base::make<scene::TextureMaterial>();
  _groundMaterial->mipmap = DeviceConfig::Platform() == PlatformFlag::ALL_PLATFORMS;
  _groundMaterial->drawOrder = scene::DrawOrder::Early;
  // The ground mesh outlives a change of time of day and must take the new material. On a first
  // load there is no mesh yet, and addTeren assigns the material.
  if (_ground) {
    _ground->material = _groundMaterial;
  }
  runtime::loadBytes(path, {_groundMaterial.get(), [this, path](const runtime::Bytes& file) {
                              _groundMaterial->texture =
                                  gpu::Texture::fromCompressed(file, path, _groundMaterial->mipmap);
                              advanceLoading();
                            }});
}

void Teren::loadSkyBox(TimeOfDay pora) {
  _sky = base::make<SkyBoxLoader>(skyBox, pora, base::Callback<>(this, &Teren::advanceLoading));
  addChild(_sky);
  placeSkyBox();
}

/// Called on every arrival: first the textures must be in, then the scenery.
void Teren::advanceLoading() {
  // A null sky means a cave, which has nothing to wait for.
  if (!_heights.map || !_groundMaterial->texture || (_sky && !_sky->isLoaded())) {
    return;
  }
  // Made once and kept through later changes of time of day. The field is set before Init, so an
  // arrival during that call would not make a second one.
  if (!_dodatki) {
    _dodatki = Grafika::DodatkiTerenu(roz, nr);
    _dodatki->Init(*this, {this, &Teren::advanceLoading});
  }
  if (!_dodatki->isLoaded()) {
    return;
  }
  ActiveTeren = this;
  EfektyFactory::Snow(snieg);
  if (_currentPora != TimeOfDay::NIGHT) {
    EfektyFactory::ButerflyEffect(flyies, butterflyCount);
  }
  // The field is emptied before the call, so the callback can request another load without its new
  // callback being wiped.
  std::exchange(_onLoaded, nullptr)();
}

void Teren::addTeren(base::Ref<scene::Mesh> ground) {
  _ground = std::move(ground);
  _ground->material = _groundMaterial;
  // The bounds are half of this size to either side of the centre: a scaled width of 800 gives x
  // from -400 to 400.
  _heights.size = _ground->geometry->bounds().size() * Consts::TEREN_SCALE;
  // Before the ground exists its height reads 0 and the sky sits at 400. With a centre height of
  // 30 it moves to 430.
  placeSkyBox();
}

void Teren::placeSkyBox() {
  if (_sky) {
    _sky->setY(getHeightAt(0, 0) + skyHeight);
  }
}

void Teren::releaseGroundTexture() {
  // Emptying the field first makes a repeated release do nothing.
  if (const auto released = std::exchange(_groundMaterial, nullptr)) {
    Grafika::removeMaterial(*released);
    released->dispose();
  }
}

void Teren::releaseSkyBox() {
  if (const auto released = std::exchange(_sky, nullptr)) {
    released->dispose();
  }
}

void Teren::disposeTeren() {
  // Another terrain may have become active since, and it must stay so.
  if (ActiveTeren.get() == this) {
    ActiveTeren = nullptr;
  }
  xRotList.clear();
  yRotList.clear();
  zRotList.clear();
  releaseSkyBox();
  releaseGroundTexture();
  _heightMapLoad.cancel();
  _heights = {};
  if (const auto scenery = std::exchange(_dodatki, nullptr)) {
    scenery->dispose();
  }
  _ground = nullptr;
  // Without this, loading the same time of day again would skip doMaterials and find no ground
  // material.
  _currentPora.reset();
  Main::STAGE().releaseFreeMemory();
}

const std::string& Teren::soundPath() const {
  return _currentPora == TimeOfDay::NIGHT ? nightMusicPath : dayMusicPath;
}

double Teren::getHeightAt(double x, double z) const {
  return _ground ? _heights.heightAt(x, z) + _heightFixNumber : 0;
}

void Teren::addFog() {
  if (cave) {
    return;
  }
  // Registration comes first, because the next line needs the material to have fog. A far distance
  // of 1000 then becomes 1100.
  Grafika::addMaterial(*_groundMaterial);
  _groundMaterial->fog.value().farDistance *= groundFogStretch;
  if (_currentPora != TimeOfDay::NIGHT) {
    _sky->addFog();
  }
}

// Each call turns a prop by one degree, so a full turn takes 360 calls.
void Teren::update() {
  for (const auto& prop : xRotList) {
    prop->pitch(degreesPerFrame);
  }
  for (const auto& prop : yRotList) {
    prop->yaw(degreesPerFrame);
  }
  for (const auto& prop : zRotList) {
    prop->setRotationZ(prop->rotationZ() + degreesPerFrame);
  }
}

} // namespace game
