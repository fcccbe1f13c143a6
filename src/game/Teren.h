#pragma once

#include "base/Callback.h"
#include "game/Constants/TimeOfDay.h"
#include "game/HeightField.h"
#include "runtime/Loader.h"
#include "scene/Mesh.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class DodatkiPoziomu;
class SkyBoxLoader;

/// A level's terrain: its ground, scenery and sky, and its row of the levels table.
class Teren final : public scene::Node {
public:
  Teren();
  ~Teren() override;

  /// The terrain that finished loading last, unless it has been disposed since.
  static inline base::Weak<Teren> ActiveTeren;

  /// Chapter and level, from 0.
  int roz = -1;
  int nr = -1;
  // Full packaged paths.
  std::string material;
  std::string nightMaterial;
  std::string heightMap;
  std::string skyBox;
  /// Ambience by day and afternoon, and by night; empty for none.
  std::string dayMusicPath;
  std::string nightMusicPath;
  /// No sky, and no fog on the ground.
  bool cave = false;
  bool snieg = false;
  /// Butterflies, except at night.
  bool flyies = false;

  // Each of these setters keeps twice the value that it is given.
  void setHeightFixNumber(double value) { _heightFixNumber = 2 * value; }
  void setCamDistance(double value) { _camDistance = 2 * value; }
  void setFogDistance(double value) { _fogDistance = 2 * value; }
  void setCamHeightFixNumber(double value) { _camHeightFixNumber = 2 * value; }
  double camDistance() const { return _camDistance; }
  double fogDistance() const { return _fogDistance; }
  /// The camera keeps this far above the ground under it.
  double camHeightFixNumber() const { return _camHeightFixNumber; }

  /// Loads what the time of day needs and is not there yet, sets the weather and becomes the active
  /// terrain. `loadedFun` runs inside this call when there is nothing to load.
  void loadData(TimeOfDay pora, base::Callback<> loadedFun = {});
  /// Frees what was loaded and drops what is loading. The terrain can be loaded again.
  void disposeTeren();

  /// The time of day that is loaded or loading.
  std::optional<TimeOfDay> Pora() const { return _currentPora; }
  /// The ambience of that time of day.
  const std::string& soundPath() const;

  /// The ground's height; 0 until the ground is loaded.
  double getHeightAt(double x, double z) const;
  double minXBound() const { return -maxXBound(); }
  double maxXBound() const { return _heights.size.x / 2; }
  double minZBound() const { return -maxZBound(); }
  double maxZBound() const { return _heights.size.z / 2; }

  /// Gives the ground, and a sky that is not the night's, the fog that the registry now has.
  void addFog();
  /// Turns the spinning props by one frame's step.
  void update();

  // For the scenery loader.
  void addTeren(base::Ref<scene::Mesh> ground);
  std::vector<base::Ref<scene::Mesh>> xRotList;
  std::vector<base::Ref<scene::Mesh>> yRotList;
  std::vector<base::Ref<scene::Mesh>> zRotList;

private:
  void doMaterials(TimeOfDay pora);
  void loadGroundTexture(const std::string& path);
  void loadHeightMap();
  void loadSkyBox(TimeOfDay pora);
  void placeSkyBox();
  void releaseGroundTexture();
  void releaseSkyBox();
  void advanceLoading();

  double _heightFixNumber = 0;
  double _camDistance = 0;
  double _fogDistance = 0;
  double _camHeightFixNumber = 0;

  std::optional<TimeOfDay> _currentPora;
  base::Callback<> _onLoaded;

  base::Ref<scene::Mesh> _ground;
  /// Has no texture while that is loading; disposing it drops the load.
  base::Ref<scene::TextureMaterial> _groundMaterial;
  HeightField _heights;
  runtime::Load _heightMapLoad;
  base::Ref<SkyBoxLoader> _sky;
  base::Ref<DodatkiPoziomu> _dodatki;
};

} // namespace game
