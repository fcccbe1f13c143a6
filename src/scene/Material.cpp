/*
 * Sets up materials and keeps their alpha within 0 to 1; the colour constructor goes through
 * setAlpha so that its argument is clamped too.
 */
#include "scene/Material.h"

#include <algorithm>

namespace scene {

void Material::setAlpha(double alpha) {
  _alpha = std::clamp(alpha, 0.0, 1.0);
}

ColorMaterial::ColorMaterial(Color color, double alpha) : color(color) {
  setAlpha(alpha);
}

TextureMaterial::TextureMaterial(base::Ref<gpu::Texture> texture, bool smooth, bool repeat,
                                 bool mipmap)
    : texture(std::move(texture)), smooth(smooth), repeat(repeat), mipmap(mipmap) {}

void TextureMaterial::dispose() {
  texture = nullptr;
  Material::dispose();
}

} // namespace scene
