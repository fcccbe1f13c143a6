#pragma once

#include "base/Object.h"
#include "gpu/Device.h"
#include "gpu/OverlayPainter.h"

namespace gpu {

/// Ties drawing to the application's frames: owns the device, and paints the overlay over every
/// frame that is drawn. Make it once the window is open, and before the game.
class Screen : public base::Object {
public:
  Screen();

  Device& device() { return _device; }
  void paintOverlay();

private:
  void beginFrame();

  Device _device;
  OverlayPainter _overlay;
};

} // namespace gpu
