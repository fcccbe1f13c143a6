/*
 * Empties a container node; the deep form first clears the subtree under each child, then detaches
 * the children.
 */
#include "game/Utils/ObjectConteinerUtils.h"

#include "scene/Node.h"

namespace game::ObjectConteinerUtils {

void removeChilds(scene::Node& container, bool deep) {
  if (deep) {
    for (const auto& child : container.children()) {
      removeChilds(*child, true);
    }
  }
  container.removeChildren();
}

} // namespace game::ObjectConteinerUtils
