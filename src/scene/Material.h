#pragma once

#include "base/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gpu {
class Texture;
}

namespace scene {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Fades a surface into a colour, linearly between two depths in front of the camera. There is no
/// fog unless `farDistance` lies beyond `nearDistance`.
struct Fog {
  Color color = 0;
  double nearDistance = 0;
  double farDistance = 0;
};

enum class BlendMode { Normal, Add };

/// A surface's turn among the opaque things, or among the see-through ones, which follow them.
enum class DrawOrder {
  /// The ground, whose many pixels can be painted while the rest is being prepared; and the marks
  /// on it, which every other see-through thing must cover.
  Early,
  ByDistance,
  /// The sky: its hidden pixels are not shaded.
  Last,
};

/// How a surface looks. There are no lights: shading is part of the textures.
class Material : public base::Object {
public:
  /// The name it has in its model file.
  std::string name;
  BlendMode blendMode = BlendMode::Normal;
  bool bothSides = false;
  DrawOrder drawOrder = DrawOrder::ByDistance;
  std::optional<Fog> fog;

  double alpha() const { return _alpha; }
  /// Clamped to 0..1.
  void setAlpha(double alpha);

protected:
  Material() = default;

private:
  double _alpha = 1;
};

/// A surface of one colour.
class ColorMaterial : public Material {
public:
  static constexpr Color defaultColor = 0xCCCCCC;

  explicit ColorMaterial(Color color = defaultColor, double alpha = 1);

  Color color;
};

/// A surface that shows a picture. Nothing is drawn while it has none.
class TextureMaterial : public Material {
public:
  explicit TextureMaterial(base::Ref<gpu::Texture> texture = nullptr, bool smooth = true,
                           bool repeat = false, bool mipmap = true);

  base::Ref<gpu::Texture> texture;
  bool smooth;
  bool repeat;
  bool mipmap;
  /// Whether the picture's own alpha counts. It always does once `alpha` is below 1.
  bool alphaBlending = false;

  /// Pixels of the picture whose alpha is below this are not drawn at all.
  double alphaThreshold() const { return _alphaThreshold; }
  void setAlphaThreshold(double threshold) { _alphaThreshold = threshold; }

  /// Lets go of the texture, which others may share and which is therefore not disposed.
  void dispose() override;

private:
  double _alphaThreshold = 0;
};

} // namespace scene
