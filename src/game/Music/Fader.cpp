/*
 * Tweens a voice's volume directly, because going through `GameSound::setVolume` would drop the
 * running fade and change the volume that distance is applied to.
 */
#include "game/Music/Fader.h"

#include "runtime/Mixer.h"
#include "ui/Animate.h"

namespace game {

Fader::Fader(base::Ref<runtime::Voice> target, double time, double val,
             const base::Callback<>& onEnd)
    : _target(std::move(target)),
      _tween(ui::animate(this, time).to(&Fader::volume, &Fader::setVolume, val).onComplete(onEnd)) {
}

void Fader::play() {
  ui::musicAnimations().add(_tween);
}

double Fader::volume() const {
  return _target->volume();
}

void Fader::setVolume(double volume) {
  _target->setVolume(volume);
}

} // namespace game
