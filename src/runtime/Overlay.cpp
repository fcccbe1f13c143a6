/*
 * Keeps one list of shared pictures, whose order is the stacking order; `add` and `insert` return
 * the very object that the list holds.
 */
#include "runtime/Overlay.h"

#include <algorithm>

namespace runtime {

Overlay& Overlay::instance() {
  static Overlay overlay;
  return overlay;
}

std::shared_ptr<OverlayPicture> Overlay::add(OverlayPicture picture) {
  return _pictures.emplace_back(std::make_shared<OverlayPicture>(std::move(picture)));
}

std::shared_ptr<OverlayPicture> Overlay::insert(std::size_t position, OverlayPicture picture) {
  // Capped at the end of the list: with 2 pictures, position 5 becomes 2.
  const auto at =
      _pictures.begin() + static_cast<std::ptrdiff_t>(std::min(position, _pictures.size()));
  return *_pictures.insert(at, std::make_shared<OverlayPicture>(std::move(picture)));
}

void Overlay::remove(const std::shared_ptr<OverlayPicture>& picture) {
  // Matches the object itself, not its contents, so a picture already removed changes nothing.
  std::erase_if(_pictures, [target = picture.get()](const auto& p) { return p.get() == target; });
}

} // namespace runtime
