#pragma once

#include "gpu/Program.h"
#include "gpu/Texture.h"
#include "gpu/TriangleBuffer.h"
#include "runtime/Overlay.h"

#include <map>

namespace gpu {

/// Paints the runtime's overlay over the finished frame. It needs a device.
class OverlayPainter {
public:
  OverlayPainter();

  /// Also frees the textures of pictures that have left the overlay.
  void paint(const runtime::Overlay& overlay);

private:
  Texture& textureOf(const runtime::OverlayPicture& picture);
  bool fillsScreen(const runtime::OverlayPicture& picture, Size screen);

  Program _program;
  Program::Uniform _rectangle;
  Program::Uniform _tint;
  TriangleBuffer _square;
  std::map<std::shared_ptr<const runtime::Bitmap>, std::shared_ptr<Texture>> _textures;
};

} // namespace gpu
