/*
 * Keeps a list of callbacks that run when the image is disposed.
 */
#include "game/MainMenu/UiExtensions/ImageW.h"

#include "game/Utils/VectorUtils.h"

namespace game {

void ImageW::AddOnDisposeFun(const base::Callback<>& function) {
  VectorUtils::addOnce(_onDispose, function);
}

void ImageW::RemoveOnDisposeFun(const base::Callback<>& function) {
  std::erase(_onDispose, function);
}

void ImageW::dispose() {
  const auto self = base::hold(this);
  Image::dispose();
  // Each function leaves the list before it runs, so one that adds, removes or disposes again
  // cannot upset the loop.
  while (!_onDispose.empty()) {
    const base::Callback<> function = _onDispose.back();
    _onDispose.pop_back();
    function();
  }
}

} // namespace game
