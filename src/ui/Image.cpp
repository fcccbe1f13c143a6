/*
 * Shows a texture as a leaf of the tree; `setTexture` refuses null, so the other methods use
 * `_texture` unchecked.
 */
#include "ui/Image.h"

#include "base/Error.h"

namespace ui {

Image::Image(base::Ref<Texture> texture) {
  setTexture(std::move(texture));
}

void Image::setTexture(base::Ref<Texture> texture) {
  if (!texture) {
    throw base::Error("An image needs a texture");
  }
  _texture = std::move(texture);
}

void Image::accept(Visitor& visitor, const Placement& placement) {
  // Skips the drawing only; `hitTest` does not ask for the tint.
  if (!_texture->disposed() && _texture->tint().a > 0) {
    visitor.visit(*this, placement);
  }
}

Quad::Quad(double width, double height, std::uint32_t color)
    : Image(Texture::solid(width, height, color)) {}

} // namespace ui
