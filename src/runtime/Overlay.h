#pragma once

#include "runtime/Bitmap.h"

#include <memory>
#include <vector>

namespace runtime {

/// A bitmap stretched, with smoothing, over a rectangle of the screen (in pixels).
struct OverlayPicture {
  std::shared_ptr<const Bitmap> bitmap; ///< its pixels must not change once it is shown
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double alpha = 1;
};

/// The flat layer over everything that the game draws: the splash screens and the adverts.
class Overlay {
public:
  static Overlay& instance();

  /// Puts a picture on top. Keep the result to move it, fade it or remove it.
  std::shared_ptr<OverlayPicture> add(OverlayPicture picture);
  /// Puts a picture `position` places from the bottom, or on top if there are fewer.
  std::shared_ptr<OverlayPicture> insert(std::size_t position, OverlayPicture picture);
  void remove(const std::shared_ptr<OverlayPicture>& picture);

  /// From the bottom up.
  const std::vector<std::shared_ptr<OverlayPicture>>& pictures() const { return _pictures; }

private:
  std::vector<std::shared_ptr<OverlayPicture>> _pictures;
};

} // namespace runtime
