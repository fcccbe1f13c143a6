#pragma once

#include "base/Object.h"
#include "ui/Touch.h"

#include <optional>

namespace game {

class WHoverController;

/// Turns the orbit camera with one finger, and zooms it with two or with the mouse wheel.
class CameraTouchControl final : public base::Object {
public:
  explicit CameraTouchControl(base::Ref<WHoverController> camera);

  void setZoomRange(double nearest, double farthest);

  /// Follows the touches that begin on `surface`.
  void attach(ui::Node& surface);
  /// Also forgets any drag or pinch.
  void detach();

  /// Measures a running drag from where its finger is now.
  void rebase();

private:
  struct Drag {
    ui::Point finger;
    // Where the finger and the camera's targets were when the drag was last based.
    ui::Point baseFinger{};
    double basePan = 0;
    double baseTilt = 0;
  };

  /// The fingers' horizontal gap and the camera's distance when the pinch began.
  struct Pinch {
    double gap;
    double distance;
  };

  void onTouchEvent(const ui::TouchEvent& event);
  void drag(const ui::Touch& touch);
  void pinch(double gap);
  void onWheel(double spread);
  void zoomTo(double distance);

  base::Ref<WHoverController> _camera;
  base::Weak<ui::Node> _surface;
  std::optional<Drag> _drag;
  std::optional<Pinch> _pinch;
  double _nearest = 0;
  double _farthest = 0;
};

} // namespace game
