/*
 * Ties the arrows to the model's lifetime: modelParsed creates the tracking system, Update runs it
 * while isTracking agrees, and Dispose ends it.
 */
#include "game/MlotekPackage/Hammers/TrackingHammer.h"

#include "game/Main.h"
#include "game/Ustawienia/UserSettings.h"
#include "scene/Material.h"

namespace game {
namespace {

constexpr double arrowAlpha = 0.6;

} // namespace

void TrackingHammer::modelParsed() {
  auto material = findMaterial("extraMat");
  // A model without this material still gets arrows, drawn with a default one.
  if (!material) {
    material = base::make<scene::TextureMaterial>();
  }
  material->setAlpha(arrowAlpha);
  _trackingSystem.emplace(std::move(material));
}

void TrackingHammer::Update() {
  if (_trackingSystem && isTracking()) {
    _trackingSystem->Update();
  }
}

void TrackingHammer::Clear() {
  if (_trackingSystem) {
    _trackingSystem->Clear();
  }
}

void TrackingHammer::Dispose() {
  // The arrows go first, since they may use a material of the model.
  Clear();
  _trackingSystem.reset();
  HammerBase::Dispose();
}

bool PrimaryHammer::isTracking() const {
  return Main::SETTINGS->TutorialView();
}

} // namespace game
