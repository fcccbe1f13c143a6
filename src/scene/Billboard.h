#pragma once

#include "scene/Material.h"
#include "scene/Node.h"

namespace scene {

/// A rectangle, centred on its node, that always faces the camera. Its size in world units is
/// multiplied by the x and y scale that it has in the scene.
class Billboard : public Node {
public:
  Billboard(base::Ref<Material> material, double width, double height);

  base::Ref<Material> material;
  double width;
  double height;

  /// Multiplies the material's alpha, so that billboards that share a material can fade alone.
  double alpha() const { return _alpha; }
  /// Clamped to 0..1.
  void setAlpha(double alpha);

protected:
  void submit(Renderer& renderer, const base::Mat4& toView) const override;

private:
  double _alpha = 1;
};

} // namespace scene
