#pragma once

#include "gpu/Handle.h"
#include "runtime/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace gpu {

/// A width and a height in pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

/// How a fragment's colour meets what is already on the screen.
enum class Blend {
  Opaque,        ///< replaces it; by far the cheapest on a software renderer
  Alpha,         ///< covers it by the fragment's (straight) alpha
  Premultiplied, ///< the same for a colour already multiplied by its alpha
  Add,           ///< adds the colour, weighted by its (straight) alpha
  Screen,        ///< source + destination * (1 - source); expects a premultiplied colour
  Erase,         ///< destination * (1 - source alpha)
};

enum class Depth { Off, Test, TestAndWrite };

/// The fixed-function state of a draw. The default suits 2D drawing.
struct DrawState {
  Blend blend = Blend::Opaque;
  Depth depth = Depth::Off;

  bool operator==(const DrawState&) const = default;
};

/// What the GPU has been asked to draw in one frame.
struct FrameCounters {
  std::size_t drawCalls = 0;
  std::size_t triangles = 0;
};

/// The one GL context, which the 3D scene and the 2D interface draw into in turn.
///
/// The window creates the context, keeps it current for as long as the device lives, and swaps
/// its buffers after `endFrame`.
class Device {
public:
  explicit Device(Size screen);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  /// The live device, or null.
  static Device* current();

  Size size() const { return _size; }

  /// Whether the processor does the drawing, which makes multisampling and compressed textures
  /// slow.
  bool isSoftware() const { return _software; }
  /// Whether BC1 and BC3 blocks are best handed to the driver as they are.
  bool prefersCompressedTextures() const { return _compressedTextures; }
  /// Tells this device from earlier ones of the same process.
  std::uint32_t id() const { return _id; }

  /// Samples per pixel, cut to what the GPU offers. A software renderer ignores it.
  void setAntialiasing(int samples);

  /// While drawing is off, frames cost nothing and leave the screen as it is.
  void setDrawing(bool drawing) { _drawing = drawing; }
  bool isDrawing() const { return _drawing; }

  /// Clears the screen to black and restarts the counters.
  void beginFrame();
  /// Leaves the finished picture in the window's back buffer.
  void endFrame();
  /// Sets a software renderer's threads to work on what has been drawn so far. They would otherwise
  /// stay idle until the frame ends. A GPU is left alone.
  void startPainting();
  /// Waits until everything asked for has been drawn.
  void finish();
  /// The picture of the last frame; call it between `endFrame` and the window's swap.
  runtime::Bitmap readScreen();

  /// Applies to the draws that follow; only what differs reaches the driver.
  void setState(const DrawState& state);

  /// What has been drawn since `beginFrame`.
  const FrameCounters& counters() const { return _counters; }
  void countDraw(std::size_t triangles);

private:
  struct MultisampleTarget {
    Handle framebuffer{Handle::Kind::Framebuffer};
    Handle color{Handle::Kind::Renderbuffer};
    Handle depth{Handle::Kind::Renderbuffer};
  };

  void rebuildMultisampleTarget();

  Size _size;
  std::uint32_t _id;
  bool _software = false;
  bool _compressedTextures = false;
  bool _drawing = true;
  int _samples = 0;
  std::optional<MultisampleTarget> _multisample;
  DrawState _state;
  FrameCounters _counters;
};

/// Whether there is a device and it draws. Renderers do nothing otherwise.
bool drawing();

} // namespace gpu
