#pragma once

#include "base/Callback.h"

#include <string>
#include <vector>

namespace scene {
struct Asset;
class Material;
class Mesh;
class Node;
} // namespace scene

namespace game {

class Teren;

/// A level's scenery: loads its ground, props and spinning props into the terrain. Used once.
class DodatkiPoziomu final : public base::Object {
public:
  explicit DodatkiPoziomu(std::string daePath);

  /// `loadedFun` follows once the file and the textures that it names are all in.
  void Init(Teren& teren, base::Callback<> loadedFun);
  bool isLoaded() const { return _isParsed && _texturesToLoad == 0; }

  /// Takes the scenery out of the terrain and frees it.
  void dispose() override;

private:
  void parseAsset(const scene::Asset& asset);
  void parsed();
  void place(const base::Ref<scene::Mesh>& mesh);
  void loadOwnTexture(scene::Mesh& mesh);
  void reportIfLoaded();

  std::string _daePath;
  std::string _assetNamespace;
  base::Weak<Teren> _teren;
  base::Callback<> _loadedFunction;
  /// The ground and the props that stand still.
  base::Ref<scene::Node> _dodatkiObject;
  base::Ref<scene::Node> _animatedObjects;
  /// Those that take the fog.
  std::vector<base::Ref<scene::Material>> _materials;
  int _texturesToLoad = 0;
  bool _isParsed = false;
};

} // namespace game
