#pragma once

#include "base/Object.h"

#include <string>

namespace scene {
class Node;
}

namespace game {

class WTextureMaterial;

/// The base of the visual effects, each of which lives for the whole run.
class Effect : public base::Object {
public:
  /// Between these two `step` runs in every game frame.
  void Start();
  void Stop();
  /// Takes what a play has left out of the scene.
  virtual void clear() {}

protected:
  explicit Effect(scene::Node& level) : _scene(level) {}

  virtual void step() {}

  /// A fogged, alpha-blended material without mipmaps, whose picture starts loading now.
  base::Ref<WTextureMaterial> loadMaterial(const std::string& path, bool smooth = true);
  /// Called once every picture asked for has arrived.
  virtual void onPicturesLoaded() {}

  scene::Node& _scene;

private:
  int _picturesLoading = 0;
};

} // namespace game
