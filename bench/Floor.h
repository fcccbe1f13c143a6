#pragma once

#include "gpu/Program.h"
#include "gpu/Texture.h"
#include "gpu/TriangleBuffer.h"

namespace bench {

/// The least that a frame can cost: a clear and one smoothed, opaque picture over the whole screen.
class Floor {
public:
  Floor();

  /// Draws one such frame and waits until it is finished.
  void draw();

private:
  gpu::Program _program;
  gpu::TriangleBuffer _quad;
  std::shared_ptr<gpu::Texture> _picture;
};

} // namespace bench
