#include "game/Enemies/Malpa/MeshAnimationBase.h"

#include "game/Utils/VectorUtils.h"

#include <utility>

namespace game {

void MeshAnimationBase::onComplete(const base::Callback<>& callback) {
  VectorUtils::addOnce(_onComplete, callback);
}

void MeshAnimationBase::Complete() {
  // A callback may start the animation again and ask for that run's completion.
  const auto callbacks = std::exchange(_onComplete, {});
  for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback) {
    (*callback)();
  }
}

} // namespace game
