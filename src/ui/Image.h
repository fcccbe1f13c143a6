#pragma once

#include "ui/Node.h"
#include "ui/Texture.h"

namespace ui {

/// Shows a texture, with its top left corner at the origin. It takes touches on its whole
/// rectangle. Disposing it leaves the texture alone.
class Image : public Node {
public:
  explicit Image(base::Ref<Texture> texture);

  /// When false, enlarged pixels stay square.
  bool smoothing = true;

  const base::Ref<Texture>& texture() const { return _texture; }
  /// The scale stays, so the image takes on the new texture's size.
  void setTexture(base::Ref<Texture> texture);

  /// The picture in the image's own units.
  Rect area() const { return {0, 0, _texture->width(), _texture->height()}; }
  Rect boundsUnder(const Affine& map) const override { return mapped(map, area()); }

protected:
  void accept(Visitor& visitor, const Placement& placement) override;

private:
  base::Ref<Texture> _texture;
};

/// A rectangle of one colour (0xRRGGBB).
class Quad : public Image {
public:
  Quad(double width, double height, std::uint32_t color = 0xFFFFFF);
};

} // namespace ui
