/*
 * Steps from idle to loaded and tells the waiting listeners.
 */
#include "game/MainMenu/Utils/LoadedComponent.h"

#include "game/Utils/VectorUtils.h"

#include <utility>

namespace game {

void LoadedComponent::onLoaded(const Listener& listener) {
  VectorUtils::addOnce(_listeners, listener);
}

void LoadedComponent::Load() {
  if (_state == State::Idle) {
    // Set before `startLoading`, which may finish at once; set after it, this would overwrite
    // Loaded.
    _state = State::Loading;
    startLoading();
  }
}

void LoadedComponent::finishLoading() {
  _state = State::Loaded;
  for (const Listener& listener : std::exchange(_listeners, {})) {
    listener(*this);
  }
}

} // namespace game
