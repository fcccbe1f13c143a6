#pragma once

#include "runtime/Input.h"
#include "ui/Container.h"
#include "ui/TouchRouter.h"

#include <optional>

namespace ui {

class Renderer;

/// The root of the display tree. It is stretched over the whole screen and takes the application's
/// touches. Its units are screen pixels unless `setStageSize` says otherwise.
class Stage : public Container {
public:
  Stage();
  ~Stage() override;

  double stageWidth() const { return _size.x; }
  double stageHeight() const { return _size.y; }
  void setStageSize(double width, double height) { _size = {width, height}; }

  /// From stage units to screen pixels.
  Affine toScreen() const;
  /// The screen, in pixels.
  Rect screen() const { return {0, 0, _screenSize.x, _screenSize.y}; }

  /// Advances by the time since the last call (one frame's time at first) and draws.
  void nextFrame();
  /// Moves the four animation groups on, then sends `enterFrame`. It draws nothing.
  void advance(double seconds);
  /// Draws over what the frame holds so far, unless drawing is off. It changes nothing but pixels.
  void draw();

  /// Ends every touch as cancelled (see `Touch::cancelled`).
  void clearTouches() { _touches.cancelAll(); }

private:
  void onScreenTouch(const runtime::TouchEvent& event);

  Point _screenSize;
  Point _size;
  TouchRouter _touches{*this};
  std::unique_ptr<Renderer> _renderer;
  std::optional<std::int64_t> _lastFrameTime;
};

} // namespace ui
