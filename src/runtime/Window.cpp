/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on the
 * application. `pollEvents` drains the queue and hands each event to `System::post`, which sorts
 * it by type; the mouse and the touch screen both end up as numbered touches, the wheel as a
 * pinch. `Window` itself just forwards to `System`, which owns the SDL objects and the touch
 * state.
 */
#include "runtime/Window.h"

#include "base/Error.h"
#include "runtime/Application.h"
#include "runtime/Bitmap.h"

#include <SDL.h>

#include <cmath>
#include <map>

namespace runtime {
namespace {

constexpr int mouseFinger = 0;
// Notches multiply: two forward give 1.21, one back about 0.91.
constexpr double pinchPerWheelNotch = 1.1;

[[noreturn]] void fail(const std::string& what) {
  throw base::Error(what + " (" + SDL_GetError() + ")");
}

/// SDL's video, for as long as this lives.
class Video {
public:
  // The driver hints must precede the start of video, which picks the driver. The two touch hints
  // stop SDL from reporting one touch or click twice, as mouse and as finger; the third passes on
  // the click that gives the window focus.
  explicit Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) {
      // Takes precedence even over a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Nobody reads events here, so SDL would only swallow the signals that end a process.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      // Left alone, SDL falls back on a driver that shows nothing. The environment overrides this.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithDisplay());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      fail("there is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

private:
  /// Wayland's library writes a line of its own when there is no session to look for.
  static const char* driversWithDisplay() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
  }
};

/// The game's code for a key, or 0 for one that has none.
int keyCode(const SDL_Keysym& key) {
  if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
    return backKey;
  }
  // The digit row goes by position: some layouts need Shift for its digits.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    // The scancodes run in order, so the third key gives '1' + 2 = '3', whatever the layout prints
    // on it.
    return '1' + (key.scancode - SDL_SCANCODE_1);
  }
  // Letters arrive in lower case, so 'a' gives 'A'. Arrows and function keys have codes far above
  // 128 and give 0.
  return key.sym < 128 ? SDL_toupper(key.sym) : 0;
}

} // namespace

class Window::System {
public:
  System(ScreenSize wanted, Kind kind) : _video(kind == Kind::Offscreen) {
    // SDL applies these attributes to what is created afterwards, so they come before the window
    // and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (SDL_DisplayMode desktop; kind == Kind::Fullscreen) {
      flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
      if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        wanted = {desktop.w, desktop.h};
      }
    }
    _window.reset(SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   wanted.width, wanted.height, flags));
    if (_window) {
      _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    // A failed window leaves the context null too, so one check covers both.
    if (!_context) {
      fail("cannot open a window with OpenGL ES 3.0");
    }
    // The frames keep their own time; waiting for the display would drag them to its rate.
    SDL_GL_SetSwapInterval(0);
    // The size granted may differ from the one asked for; finger positions are scaled by this one.
    SDL_GL_GetDrawableSize(_window.get(), &_size.width, &_size.height);
    SDL_StopTextInput();
  }

  ScreenSize size() const { return _size; }
  void present() { SDL_GL_SwapWindow(_window.get()); }

  void setIcon(const Bitmap& icon) {
    // The surface borrows these pixels instead of copying them, so they are declared first and
    // outlive it. SDL keeps its own copy for the window, so both can go when this returns.
    auto pixels = std::vector(icon.pixels().begin(), icon.pixels().end());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                           icon.width() * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
  }

  void post(const SDL_Event& event, Application& application) {
    switch (event.type) {
    case SDL_QUIT:
      return application.exit();
    case SDL_WINDOWEVENT:
      return postWindow(event.window, application);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return application.postActive(event.type == SDL_APP_DIDENTERFOREGROUND);
    case SDL_RENDER_DEVICE_RESET:
      return application.postContextLost();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key counts as one press: its repeats are dropped here.
      if (const int code = keyCode(event.key.keysym); code != 0 && !event.key.repeat) {
        application.postKey(code, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return postButton(event.button, application);
    case SDL_MOUSEMOTION:
      if (_mouseDown) {
        postMouse(TouchPhase::Moved, event.motion.x, event.motion.y, application);
      }
      return;
    case SDL_MOUSEWHEEL:
      return application.postPinch(std::pow(pinchPerWheelNotch, event.wheel.preciseY));
    case SDL_FINGERDOWN:
      return postFinger(TouchPhase::Began, event.tfinger, application);
    case SDL_FINGERMOTION:
      return postFinger(TouchPhase::Moved, event.tfinger, application);
    case SDL_FINGERUP:
      return postFinger(TouchPhase::Ended, event.tfinger, application);
    default:
      return;
    }
  }

private:
  // Losing the focus alone is not passed on; it takes minimising to make the application inactive.
  static void postWindow(const SDL_WindowEvent& event, Application& application) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
      application.postActive(false);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED ||
               event.event == SDL_WINDOWEVENT_MAXIMIZED) {
      application.postActive(true);
    }
  }

  void postButton(const SDL_MouseButtonEvent& event, Application& application) {
    const bool down = event.state == SDL_PRESSED;
    // Passing on only real changes keeps Began and Ended alternating. `_mouseDown` also decides
    // whether motion counts, so hovering moves no touch.
    if (event.button == SDL_BUTTON_LEFT && down != _mouseDown) {
      _mouseDown = down;
      postMouse(down ? TouchPhase::Began : TouchPhase::Ended, event.x, event.y, application);
    }
  }

  static void postMouse(TouchPhase phase, double x, double y, Application& application) {
    application.postTouch({phase, mouseFinger, x, y});
  }

  void postFinger(TouchPhase phase, const SDL_TouchFingerEvent& event, Application& application) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
      return;
    }
    const std::pair key(event.touchId, event.fingerId);
    if (phase == TouchPhase::Began) {
      // Numbers start at 1 and go up with each touch, so a new finger is not mistaken for a lifted
      // one, nor for the mouse, which is 0.
      _fingers[key] = ++_lastFinger;
    }
    // Motion or an end without a known beginning is dropped. SDL gives positions as fractions: 0.5
    // on a width of 1920 is 960.
    if (const auto finger = _fingers.find(key); finger != _fingers.end()) {
      application.postTouch({phase, finger->second, static_cast<double>(event.x) * _size.width,
                             static_cast<double>(event.y) * _size.height});
    }
    if (phase == TouchPhase::Ended) {
      _fingers.erase(key);
    }
  }

  // The order matters: members are destroyed in reverse, so the context goes before its window,
  // and both before SDL's video.
  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
  ScreenSize _size;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
  int _lastFinger = mouseFinger;
  bool _mouseDown = false;
};

Window::Window(ScreenSize size, Kind kind) : _system(std::make_unique<System>(size, kind)) {}

// Defaulted here because destroying `_system` needs the complete `System`.
Window::~Window() = default;

ScreenSize Window::size() const {
  return _system->size();
}

void Window::setIcon(const Bitmap& icon) {
  _system->setIcon(icon);
}

void Window::pollEvents(Application& application) {
  // Runs until the queue is empty; a quit does not cut off the events behind it.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    _system->post(event, application);
  }
}

void Window::present() {
  _system->present();
}

} // namespace runtime
