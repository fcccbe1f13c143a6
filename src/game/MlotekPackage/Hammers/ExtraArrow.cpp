/*
 * Builds an arrow whose mesh sits off the node's centre, so that turning the node swings the arrow
 * around the heroine.
 */
#include "game/MlotekPackage/Hammers/ExtraArrow.h"

#include "game/Enemies/EnemyBase.h"
#include "game/MlotekPackage/Mlotek.h"

#include <cmath>

namespace game {
namespace {

constexpr double length = 100;
constexpr double width = 50;

} // namespace

ExtraArrow::ExtraArrow(base::Ref<scene::Material> material, const EnemyBase& target)
    : enemy(&target) {
  static const auto rectangle = scene::Geometry::plane(length, width);
  const auto mesh = base::make<scene::Mesh>(rectangle, std::move(material));
  mesh->setPosition({length * 0.75, width, 0});
  addChild(mesh);
  setPosition(Mlotek::Position());
}

void ExtraArrow::Update() {
  if (enemy) {
    // The z difference is reversed to suit the rotation's direction: an enemy straight along +z
    // gives -90 degrees.
    setRotationY(base::toDegrees(std::atan2(z() - enemy->z(), enemy->x() - x())));
  }
}

} // namespace game
