#pragma once

#include "base/Math.h"
#include "base/Object.h"

namespace ui {
class Image;
}

namespace game {

class AtfLoadedData;

/// The sign at the edge of the screen that shows where a rocket is while it is out of sight.
class RocketWarning final : public base::Object {
public:
  RocketWarning();

  /// `rocket` is a point of the scene.
  void pointAt(const base::Vec3& rocket);
  void dispose() override;

private:
  void textureLoaded(const base::Ref<AtfLoadedData>& texture);

  base::Ref<ui::Image> _image;
};

} // namespace game
