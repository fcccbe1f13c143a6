#pragma once

#include "ui/Tween.h"

namespace runtime {
class Voice;
}

namespace game {

/// Moves a channel's volume to a value. It runs while the game is paused, and ends with this
/// object.
class Fader final : public base::Object {
public:
  /// `time` is in seconds.
  Fader(base::Ref<runtime::Voice> target, double time, double val, const base::Callback<>& onEnd);

  void play();
  /// The end callback then never runs.
  void stop() { _tween->stop(); }

private:
  double volume() const;
  void setVolume(double volume);

  base::Ref<runtime::Voice> _target;
  base::Ref<ui::Tween> _tween;
};

} // namespace game
