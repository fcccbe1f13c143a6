#pragma once

#include "runtime/Options.h"

#include <memory>

namespace runtime {

class Application;
class Bitmap;

/// The system's window with its GLES 3.0 context and a 24-bit depth buffer.
class Window {
public:
  enum class Kind { Windowed, Fullscreen, Offscreen };

  /// Throws a one-line error if there is no display or no such context.
  Window(ScreenSize size, Kind kind);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  ScreenSize size() const;
  void setIcon(const Bitmap& icon);

  /// Posts what the system has sent since the last call.
  void pollEvents(Application& application);
  void present();

private:
  class System;
  std::unique_ptr<System> _system;
};

} // namespace runtime
