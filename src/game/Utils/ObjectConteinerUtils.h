#pragma once

namespace scene {
class Node;
}

/// Operations on 3D containers.
namespace game::ObjectConteinerUtils {

/// Detaches the children, and with `deep` everything under them too. Nothing is disposed.
void removeChilds(scene::Node& container, bool deep = false);

} // namespace game::ObjectConteinerUtils
