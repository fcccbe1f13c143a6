#include "game/Efekty/EarthQuakeEffect.h"

#include "game/Animation/Animations.h"
#include "game/Efekty/CameraShake.h"
#include "ui/Animate.h"

namespace game {

void EarthQuakeEffect::Quake(double duration, double power) {
  _power = power;
  // An earlier quake moves the same number, and steps before this one reads where it starts.
  _anim = ui::animate(this, duration)
              .onStart({this, [this] { _progress = 0; }})
              .to(&EarthQuakeEffect::_progress, 1)
              .onUpdate({this, &EarthQuakeEffect::shake})
              .onComplete(&CameraShake::settle);
  Animations::Add(_anim);
}

void EarthQuakeEffect::shake() const {
  CameraShake::jolt((1 - _progress) * _power);
}

void EarthQuakeEffect::clear() {
  if (_anim) {
    _anim->stop();
  }
}

} // namespace game
