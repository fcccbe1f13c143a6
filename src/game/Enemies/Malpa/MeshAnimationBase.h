#pragma once

#include "base/Callback.h"

#include <vector>

namespace game {

/// An animation of a rig's limbs.
class MeshAnimationBase : public base::Object {
public:
  /// One step.
  virtual void Play() = 0;
  /// Stops whatever runs by itself, drops the callbacks and is ready to start afresh.
  virtual void cancel() { _onComplete.clear(); }

  /// For the next completion only. The callback added last is called first.
  void onComplete(const base::Callback<>& callback);

protected:
  void Complete();

private:
  std::vector<base::Callback<>> _onComplete;
};

} // namespace game
