/*
 * Copies loaded parts into new meshes that share their geometry, and checks that required parts
 * were found.
 */
#include "game/Enemies/Malpa/IEnemyModel.h"

#include "base/Error.h"
#include "game/Constants/Consts.h"

namespace game {

base::Ref<scene::Mesh> IEnemyModel::clone(const base::Ref<scene::Mesh>& part,
                                          base::Ref<scene::Material> material) {
  if (!part) {
    return nullptr;
  }
  auto copy = base::make<scene::Mesh>(part->geometry, std::move(material));
  copy->name = part->name;
  // The position is scaled like the mesh, so the parts still fit together. The part's own rotation
  // is not carried over.
  copy->setPosition(part->position() * Consts::HARACTER_SCALE);
  copy->setScale(Consts::HARACTER_SCALE);
  return copy;
}

void IEnemyModel::require(const base::Ref<scene::Mesh>& part, const std::string& name) {
  if (!part) {
    throw base::Error("An enemy's model file has no mesh \"" + name + '"');
  }
}

} // namespace game
