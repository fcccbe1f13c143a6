#pragma once

#include "gpu/Program.h"
#include "gpu/Texture.h"
#include "gpu/TriangleBuffer.h"
#include "runtime/Overlay.h"

#include <map>

namespace gpu {

/// Paints the runtime's overlay over the finished frame. It needs a device.
///
/// A software renderer compiles code for each new mix of blending and texture format that it
/// draws, which holds up that frame by 50 ms or more. The overlay shows the splash, whose pictures
/// come one after another as it starts, so every picture is drawn the same way: blended, in full
/// colour.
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
