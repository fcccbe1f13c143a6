/*
 * Drops a short-lived lightning bolt on an enemy or on a random spot. parseAsset keeps one shared
 * mesh as a template, and makeStorm builds a new LightAtack from it, which then runs on its
 * animation's callbacks: the start shows the bolt and launches a ring hit, updates make it
 * flicker, and completion disposes of it. Until a mesh has been parsed, makeStorm does nothing.
 */
#include "game/MlotekPackage/Extras/Lightining.h"

#include "game/Animation/Animations.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hits/StandardHit.h"
#include "game/Music/GameSound.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/World.h"
#include "runtime/Random.h"
#include "scene/AssetLibrary.h"
#include "ui/Animate.h"

#include <numbers>

namespace game {
namespace {

constexpr double modelScale = 40;
constexpr double flashSeconds = 0.5;
/// How far from the centre, on each axis, a bolt without a target can fall.
constexpr double strayRange = 350 * std::numbers::sqrt2;

base::Ref<scene::Mesh> lightiningMesh;

// The first draw gives the distance and the second the sign, so draws of 0.5 and 0.3 give about
// -247.
double strayOffset() {
  const double distance = runtime::random() * strayRange;
  return runtime::random() < 0.5 ? -distance : distance;
}

base::Vec3 chooseTarget() {
  // The first fitting monkey in list order is taken, not a random one.
  for (const auto& monkey : Poziom::AktywneMalpy()) {
    if (monkey->IsInWave() && !monkey->WasHitted() && monkey->isInRange()) {
      return monkey->position();
    }
  }
  const double x = strayOffset();
  const double z = strayOffset();
  return {x, Poziom::getY(x, z), z};
}

/// One bolt. It shows from the first step of its animation, and leaves the scene at the last.
class LightAtack final : public scene::Mesh {
public:
  LightAtack(const scene::Mesh& model, const base::Vec3& target) : Mesh(model.geometry) {
    const auto look = model.colorMaterial();
    // Each bolt needs its own material, because flicker changes the alpha and would otherwise
    // change it for all bolts at once. The geometry can be shared.
    material =
        base::make<scene::ColorMaterial>(look ? look->color : scene::ColorMaterial::defaultColor);
    if (look) {
      material->blendMode = look->blendMode;
      material->bothSides = look->bothSides;
    }
    visible = false;
    setPosition(target);
    Animations::Add(ui::animate(this, flashSeconds)
                        .onStart({this, &LightAtack::strike})
                        .onUpdate({this, &LightAtack::flicker})
                        .onComplete({this, &LightAtack::dispose}));
  }

private:
  void strike() {
    static const auto sound = base::make<GameSound>("/music/inne/lightining.mp3");
    visible = true;
    sound->play(0, 1);
    Hit::launch<StandardHit>(50, position(), 4, 0, false);
  }

  void flicker() { material->setAlpha(runtime::random()); }
};

} // namespace

void Lightining::parseAsset(const scene::Asset& asset) {
  if (asset.mesh) {
    lightiningMesh = asset.mesh;
    lightiningMesh->geometry->scale(modelScale);
  }
}

void Lightining::makeStorm() {
  if (lightiningMesh) {
    World::scene->addChild(base::make<LightAtack>(*lightiningMesh, chooseTarget()));
  }
}

} // namespace game
