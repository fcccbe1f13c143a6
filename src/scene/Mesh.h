#pragma once

#include "scene/Geometry.h"
#include "scene/Material.h"
#include "scene/Node.h"

#include <map>

namespace scene {

/// A node that shows a geometry in a material; both may be shared. It is not drawn without them.
class Mesh : public Node {
public:
  explicit Mesh(base::Ref<Geometry> geometry = nullptr, base::Ref<Material> material = nullptr);

  base::Ref<Geometry> geometry;
  base::Ref<Material> material;
  /// The texts that the model file attaches to the mesh, by key.
  std::map<std::string, std::string, std::less<>> userData;

  /// Null when the material is of the other kind.
  base::Ref<TextureMaterial> textureMaterial() const;
  base::Ref<ColorMaterial> colorMaterial() const;

protected:
  void submit(Renderer& renderer, const base::Mat4& toView) const override;
};

} // namespace scene
