#pragma once

#include "base/Signal.h"
#include "runtime/Clock.h"
#include "runtime/Input.h"
#include "runtime/Options.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime {

class Bitmap;
class Window;

/// The running program: its window, its input and its frames. Everything happens on one thread.
///
/// One frame, in order: the clock moves on; input and focus events; loads; sound completions;
/// interval timers; `frame`; `frameDrawn`; the picture is shown.
///
/// `run` makes frames in real time. A test calls `step` instead, with an offscreen window or, if it
/// draws nothing, with none.
class Application {
public:
  static Application& instance();
  ~Application();

  base::Signal<> frame;
  /// After `frame`, and only while `drawing`: the moment to paint the `Overlay`.
  base::Signal<> frameDrawn;
  base::Signal<const TouchEvent&> touched;
  /// The mouse wheel: the factor by which two fingers would have spread (above 1) or closed.
  base::Signal<double> pinched;
  base::Signal<KeyEvent&> keyDown;
  base::Signal<KeyEvent&> keyUp;
  /// Going to the background and coming back; not a change of keyboard focus.
  base::Signal<> deactivated;
  base::Signal<> activated;
  /// The GL context was lost, and every GPU resource with it.
  base::Signal<> contextLost;

  /// Opens the real window and the sound device, and lets addresses reach the browser. A GLES 3.0
  /// context is current from then on. Throws if there is no display or no such context.
  void openWindow(ScreenSize size, bool fullscreen);
  /// The same context with no display, no sound device and no browser.
  void openOffscreen(ScreenSize size = {});
  /// A screen of that size with nothing behind it, for tests that draw nothing.
  void openWithoutWindow(ScreenSize size) { _size = size; }
  /// Needs a window.
  void setIcon(const Bitmap& icon);

  /// Makes 50 frames a second until `exit`.
  void run();
  /// Makes one frame, unless the application has exited.
  void step(std::int64_t elapsedMilliseconds = frameMilliseconds);

  /// No frame starts after this call.
  void exit() { _exited = true; }
  bool exited() const { return _exited; }

  /// In pixels; fixed once the window is open.
  int screenWidth() const { return _size.width; }
  int screenHeight() const { return _size.height; }
  /// Where the last touch was.
  ScreenPoint pointer() const { return _pointer; }

  /// Whether this frame will be seen; never while the window is minimised.
  bool drawing() const { return _window && _drawing && (_active || _offscreen); }
  void setDrawing(bool drawing) { _drawing = drawing; }

  /// Hands the allocator's free pages back to the system. Worth its few milliseconds only after
  /// much has been freed, such as a page or a level's terrain.
  void releaseFreeMemory();

  /// "ARM" or "x86".
  const std::string& processor() const { return _processor; }
  void setProcessor(std::string name) { _processor = std::move(name); }

  /// Input to be delivered, in the order posted, before the next frame.
  void postTouch(TouchEvent touch);
  void postPinch(double factor);
  void postKey(int code, bool down);
  void postActive(bool active);
  void postContextLost();

private:
  Application();
  void deliverInput();
  void deliverKeyDown(int code);

  std::unique_ptr<Window> _window;
  std::vector<std::function<void()>> _input;
  ScreenSize _size;
  ScreenPoint _pointer;
  std::string _processor;
  bool _offscreen = false;
  bool _drawing = true;
  bool _active = true;
  bool _exited = false;
};

} // namespace runtime
