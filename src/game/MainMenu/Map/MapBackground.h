#pragma once

#include "ui/Container.h"

#include <optional>

namespace game {

/// The wide picture of a map, with all that stands on it. It follows a sideways drag with a lag,
/// and opens where the last one was left. Its parent's origin is the centre of the stage.
class MapBackground final : public ui::Container {
public:
  MapBackground();

  /// While this is off it neither takes a drag nor glides.
  bool active = false;

  /// Scales what it holds to cover the stage. Call it once, when the picture is in.
  void fit();

private:
  struct Drag {
    int finger;
    /// Where the background and the finger were when it came down.
    int startX;
    int fingerStartX;
    double fingerX;
  };

  void onTouch(const ui::TouchEvent& event);
  void aim();
  void glide();

  double _lowestX = 0;
  std::optional<Drag> _drag;
  std::optional<int> _targetX;
};

} // namespace game
