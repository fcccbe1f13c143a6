/*
 * Builds a sky of four upright walls, without top or bottom, for one time of day. The constructor
 * starts a texture load for each wall, and the arrival that leaves no wall without a texture calls
 * `_onLoaded`. addFog registers the materials with Grafika, and dispose takes them out again
 * before disposing them.
 */
#include "game/SkyBoxLoader.h"

#include "game/AssetsPackage/AtfLoader.h"
#include "game/AssetsPackage/Grafika.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double wallSize = 4000;
constexpr double boxScale = 1.2;
// Indexed by indexOf(TimeOfDay), so the order must match it.
constexpr std::array subfolders{"/dzien/", "/wieczor/", "/noc/"};

struct Wall {
  /// From +z toward +x.
  double heading;
  const char* picture;
  const char* nightPicture;
};

constexpr std::array walls{
    Wall{90, "front.atf", "front.atf"},
    Wall{-90, "back.atf", "rest.atf"},
    Wall{0, "left.atf", "rest.atf"},
    Wall{180, "right.atf", "rest.atf"},
};

} // namespace

SkyBoxLoader::SkyBoxLoader(const std::string& folder, TimeOfDay pora, base::Callback<> onLoaded)
    : _wallShape(scene::Geometry::plane(wallSize, wallSize)), _onLoaded(std::move(onLoaded)) {
  setScale(boxScale);
  for (const Wall& wall : walls) {
    // At night the wall at heading -90 loads folder + "/noc/rest.atf", the same picture as two
    // other walls.
    addWall(wall.heading, folder + subfolders.at(indexOf(pora)) +
                              (pora == TimeOfDay::NIGHT ? wall.nightPicture : wall.picture));
  }
}

void SkyBoxLoader::addWall(double heading, const std::string& path) {
  const auto material = base::make<scene::TextureMaterial>();
  material->mipmap = false;
  material->drawOrder = scene::DrawOrder::Last;
  _materials.push_back(material);

  const auto wall = base::make<scene::Mesh>(_wallShape, material);
  const double angle = base::toRadians(heading);
  wall->setRotation({-90, heading, 0});
  // Half a wall's width from the middle, so neighbouring edges meet. Heading 90 gives (2000, 0,
  // 0), or 2400 after the box's scale.
  wall->setPosition(base::Vec3(std::sin(angle), 0, std::cos(angle)) * (wallSize / 2));
  addChild(wall);

  // The callback holds its material, so the texture has a place to go whenever it arrives.
  AtfLoader::load(path, {this, [this, material](const base::Ref<gpu::Texture>& texture) {
                           material->texture = texture;
                           if (isLoaded()) {
                             _onLoaded();
                           }
                         }});
}

bool SkyBoxLoader::isLoaded() const {
  return std::ranges::all_of(_materials, [](const auto& wall) { return wall->texture != nullptr; });
}

void SkyBoxLoader::addFog() const {
  for (const auto& material : _materials) {
    Grafika::addMaterial(*material);
  }
}

void SkyBoxLoader::dispose() {
  for (const auto& material : _materials) {
    Grafika::removeMaterial(*material);
    material->dispose();
  }
  Node::dispose();
}

} // namespace game
