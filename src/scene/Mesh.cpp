/*
 * Offers a mesh to the renderer when it has both geometry and material. The typed getters cast at
 * run time, so they follow a replaced material and give null if there is none.
 */
#include "scene/Mesh.h"

#include "scene/Renderer.h"

namespace scene {

Mesh::Mesh(base::Ref<Geometry> geometry, base::Ref<Material> material)
    : geometry(std::move(geometry)), material(std::move(material)) {}

base::Ref<TextureMaterial> Mesh::textureMaterial() const {
  return std::dynamic_pointer_cast<TextureMaterial>(material);
}

base::Ref<ColorMaterial> Mesh::colorMaterial() const {
  return std::dynamic_pointer_cast<ColorMaterial>(material);
}

void Mesh::submit(Renderer& renderer, const base::Mat4& toView) const {
  if (geometry && material) {
    renderer.add(*geometry, *material, toView);
  }
}

} // namespace scene
