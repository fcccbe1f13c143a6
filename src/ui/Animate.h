#pragma once

#include "ui/AnimationGroup.h"

// Tweens in one expression, for 2D nodes, 3D nodes and the members of any `base::Object`:
//
//     _fade = ui::animate(image, 0.5, ui::Ease::Out).alpha(0).scale(2)
//                 .onComplete({this, &Page::faded}).play(ui::menuAnimations());
//     Animations::Add(ui::animate(head, 0.1).rotationY(30)
//                         .then(ui::animate(head, 0.2).rotationY(0)));
//     pack.add(ui::animate(this, 3).to(&Quake::power, 0).delay(0.3)
//                  .onUpdate({this, &Quake::shake}));
//
// The result converts to `base::Ref<Tween>`. Keep it in a `TweenSlot` to stop or replace it later.
namespace ui {

/// Describes a tween on a `T`. A shorthand such as `alpha` compiles only if `T` has its accessors.
template <std::derived_from<base::Object> T> class TweenBuilder {
public:
  TweenBuilder(T& target, double seconds, Ease ease)
      : _target(&target), _tween(base::make<Tween>(target, seconds, ease)) {}

  /// A plain member.
  template <class Base> TweenBuilder& to(double Base::*member, double end) {
    return to(
        member, [member](T& target, double value) { target.*member = value; }, end);
  }

  /// Two methods, or two functions whose first argument is the target.
  template <std::invocable<T&> Get, std::invocable<T&, double> Set>
  TweenBuilder& to(Get get, Set set, double end) {
    _tween->addProperty(
        {std::bind_front(get, std::ref(*_target)), std::bind_front(set, std::ref(*_target)), end});
    return *this;
  }

  TweenBuilder& x(double end) { return to(&T::x, &T::setX, end); }
  TweenBuilder& y(double end) { return to(&T::y, &T::setY, end); }
  TweenBuilder& z(double end) { return to(&T::z, &T::setZ, end); }
  TweenBuilder& alpha(double end) { return to(&T::alpha, &T::setAlpha, end); }
  TweenBuilder& rotation(double end) { return to(&T::rotation, &T::setRotation, end); }
  TweenBuilder& rotationX(double end) { return to(&T::rotationX, &T::setRotationX, end); }
  TweenBuilder& rotationY(double end) { return to(&T::rotationY, &T::setRotationY, end); }
  TweenBuilder& rotationZ(double end) { return to(&T::rotationZ, &T::setRotationZ, end); }
  TweenBuilder& scaleX(double end) { return to(&T::scaleX, &T::setScaleX, end); }
  TweenBuilder& scaleY(double end) { return to(&T::scaleY, &T::setScaleY, end); }
  TweenBuilder& scaleZ(double end) { return to(&T::scaleZ, &T::setScaleZ, end); }

  /// Every axis that the target has.
  TweenBuilder& scale(double end) {
    if constexpr (requires(T & target) { target.scaleZ(); }) {
      scaleZ(end);
    }
    return scaleX(end).scaleY(end);
  }

  TweenBuilder& delay(double seconds) { return with(&Tween::delay, seconds); }
  TweenBuilder& backAndForth() { return with(&Tween::backAndForth, true); }
  TweenBuilder& onStart(const base::Callback<>& call) { return with(&Tween::onStart, call); }
  TweenBuilder& onUpdate(const base::Callback<>& call) { return with(&Tween::onUpdate, call); }
  TweenBuilder& onComplete(const base::Callback<>& call) { return with(&Tween::onComplete, call); }

  /// Drops the tween with `owner` too, not only with its target.
  TweenBuilder& ownedBy(const base::Object* owner) {
    _tween->setOwner(*owner);
    return *this;
  }

  /// Adds to the end of the chain. Every other call still concerns the first tween.
  TweenBuilder& then(base::Ref<Tween> next) {
    Tween* last = _tween.get();
    while (last->next) {
      last = last->next.get();
    }
    last->next = std::move(next);
    return *this;
  }

  base::Ref<Tween> play(AnimationGroup& group) const {
    group.add(_tween);
    return _tween;
  }

  operator base::Ref<Tween>() const { return _tween; }

private:
  template <class Value> TweenBuilder& with(Value Tween::*field, const Value& value) {
    (*_tween).*field = value;
    return *this;
  }

  T* _target;
  base::Ref<Tween> _tween;
};

template <class T>
[[nodiscard]] TweenBuilder<T> animate(T* target, double seconds, Ease ease = Ease::Linear) {
  return {*target, seconds, ease};
}

template <class T>
[[nodiscard]] TweenBuilder<T> animate(const base::Ref<T>& target, double seconds,
                                      Ease ease = Ease::Linear) {
  return {*target, seconds, ease};
}

} // namespace ui
