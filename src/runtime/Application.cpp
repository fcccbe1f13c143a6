/*
 * Drives the program frame by frame: `run` paces real time and calls `step`, which advances the
 * clock, delivers queued input, loads, sounds and timers, and then lets the game update and paint.
 * The post functions only queue closures, so handlers run at a fixed point of the frame. Adverts
 * get the first look at touches and key presses. Once the exit flag is set, remaining input is
 * dropped and no frame signal follows.
 */
#include "runtime/Application.h"

#include "runtime/Adverts.h"
#include "runtime/Intervals.h"
#include "runtime/Links.h"
#include "runtime/Loader.h"
#include "runtime/Mixer.h"
#include "runtime/Window.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

namespace runtime {
namespace {

#if defined(__arm__) || defined(__aarch64__)
constexpr const char* hostProcessor = "ARM";
#else
constexpr const char* hostProcessor = "x86";
#endif

/// A frame that starts no later than this counts as on time, so that the scheduler's jitter does
/// not reach the motion that the game scales by its frame rate.
constexpr std::chrono::milliseconds tolerance(3);

/// Pictures come and go with every page. Left to itself the allocator soon serves them from its
/// heap, whose holes it never gives back to the system.
void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
  constexpr int mebibyte = 1 << 20;
  // Blocks of a mebibyte or more get their own mapping, which returns to the system when freed.
  // Setting the threshold also turns off glibc's habit of raising it as such blocks are freed.
  mallopt(M_MMAP_THRESHOLD, mebibyte);
  mallopt(M_TRIM_THRESHOLD, 4 * mebibyte);
#endif
}

} // namespace

Application& Application::instance() {
  // Never destroyed: class-wide GPU resources may be released after any static of this layer.
  static auto* const application = new Application;
  return *application;
}

Application::Application() : _processor(hostProcessor) {
  keepLargeBlocksOffTheHeap();
}

Application::~Application() = default;

void Application::releaseFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Application::openWindow(ScreenSize size, bool fullscreen) {
  _window = std::make_unique<Window>(size, fullscreen ? Window::Kind::Fullscreen
                                                      : Window::Kind::Windowed);
  // The window's own size is taken, as it may differ from the one requested.
  _size = _window->size();
  Mixer::instance().openDevice();
  setBrowserEnabled(true);
}

void Application::openOffscreen(ScreenSize size) {
  // Destroys any earlier window before the new one is built; assignment alone would have both
  // alive at once.
  _window.reset();
  _window = std::make_unique<Window>(size, Window::Kind::Offscreen);
  _size = size;
  _offscreen = true;
}

void Application::setIcon(const Bitmap& icon) {
  _window->setIcon(icon);
}

void Application::run() {
  using Clock = std::chrono::steady_clock;
  auto lastStart = Clock::now();
  while (!_exited) {
    std::chrono::milliseconds elapsed(frameMilliseconds);
    std::this_thread::sleep_until(lastStart + elapsed);
    // A frame starting 22 ms after the last still counts as 20, and the next wait shrinks by 2 ms
    // to catch up. One starting after 30.4 ms counts as 30, with the 0.4 carried over, so game
    // time does not drift from real time.
    if (const auto actual = Clock::now() - lastStart; actual > elapsed + tolerance) {
      elapsed = std::chrono::floor<std::chrono::milliseconds>(actual);
    }
    lastStart += elapsed;
    step(elapsed.count());
  }
}

void Application::step(std::int64_t elapsedMilliseconds) {
  if (_exited) {
    return;
  }
  advanceClock(elapsedMilliseconds);
  // Counted before input is delivered, so that loads queued by this frame's handlers are not
  // included.
  const std::size_t loadsDue = pendingLoads();
  if (_window && !_offscreen) {
    _window->pollEvents(*this);
  }
  deliverInput();
  deliverLoads(loadsDue);
  Mixer::instance().deliverCompletions();
  runIntervals();
  if (_exited) {
    return;
  }
  frame.dispatch();
  if (drawing()) {
    frameDrawn.dispatch();
    _window->present();
  }
}

void Application::deliverInput() {
  // Swapping the queue out lets a handler post more input without disturbing this loop; that input
  // waits for the next step.
  for (const auto& deliver : std::exchange(_input, {})) {
    if (!_exited) {
      deliver();
    }
  }
}

void Application::postTouch(TouchEvent touch) {
  _input.emplace_back([this, touch] {
    if (!InterstitialService::instance().takeTouch(touch)) {
      // Set on delivery, so touches taken by an advert do not move the pointer.
      _pointer = {touch.x, touch.y};
      touched.dispatch(touch);
    }
  });
}

void Application::postPinch(double factor) {
  _input.emplace_back([this, factor] {
    if (!InterstitialService::instance().showing()) {
      pinched.dispatch(factor);
    }
  });
}

void Application::postKey(int code, bool down) {
  _input.emplace_back([this, code, down] {
    if (down) {
      deliverKeyDown(code);
    } else {
      KeyEvent event{code};
      keyUp.dispatch(event);
    }
  });
}

void Application::deliverKeyDown(int code) {
  if (InterstitialService::instance().takeKeyDown(code)) {
    return;
  }
  KeyEvent event{code};
  keyDown.dispatch(event);
  // Back quits by default; a `keyDown` listener keeps the program running by setting
  // `defaultPrevented`.
  if (code == backKey && !event.defaultPrevented) {
    exit();
  }
}

void Application::postActive(bool active) {
  _input.emplace_back([this, active] {
    // Repeated reports of the same state send nothing, and listeners already see the new state
    // through `drawing`.
    if (std::exchange(_active, active) != active) {
      (active ? activated : deactivated).dispatch();
    }
  });
}

void Application::postContextLost() {
  _input.emplace_back([this] { contextLost.dispatch(); });
}

} // namespace runtime
