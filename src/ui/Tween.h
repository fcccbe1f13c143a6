#pragma once

#include "base/Callback.h"
#include "ui/Easing.h"

#include <vector>

namespace ui {

class AnimationGroup;

/// Moves numbers of one object to their end values over a time. Build one with `ui::animate`
/// (Animate.h); it does nothing until it is added to an `AnimationGroup`.
///
/// It reads its start values when its delay has run out. It is dropped, without its completion,
/// once its target or its owner is disposed or gone.
class Tween : public base::Object {
public:
  struct Property {
    std::function<double()> get;
    std::function<void(double)> set;
    double end = 0;
    double start = 0;
  };

  Tween(const base::Object& target, double seconds, Ease ease);

  /// Called when the delay has run out, before the start values are read.
  base::Callback<> onStart;
  /// Called after every step, the last included.
  base::Callback<> onUpdate;
  /// Called once the end values are set and the tween has left its group.
  base::Callback<> onComplete;
  /// Joins this tween's group when this one completes.
  base::Ref<Tween> next;
  /// Seconds to wait before starting.
  double delay = 0;
  /// Plays forwards and backwards without end.
  bool backAndForth = false;

  /// The accessors are only used while the target is alive.
  void addProperty(Property property);
  void setOwner(const base::Object& owner);

  /// Seconds of one run, without the delay.
  double totalTime() const { return _seconds; }

  /// Whether a group holds this tween, or one that is chained behind it.
  bool running() const;
  /// Takes this tween and those chained behind it off their group as they are, calling nothing.
  void stop();
  /// Sets the end values and completes at once, in a group or not. An endless tween just stops.
  void finish();

  void dispose() override;

private:
  friend class AnimationGroup;

  bool alive() const;
  void advance(double seconds);
  /// False when a callback has stopped the tween or ended its target.
  bool show(double progress);
  void complete();
  void leaveGroup();

  base::Lifetime _target;
  base::Lifetime _owner;
  double _seconds;
  Ease _ease;
  std::vector<Property> _properties;
  AnimationGroup* _group = nullptr;
  double _elapsed = 0;
  bool _started = false;
};

/// A member for "the animation that is running now, if any": putting a tween in stops the one
/// before.
class TweenSlot {
public:
  TweenSlot& operator=(base::Ref<Tween> tween);

  bool running() const { return _tween && _tween->running(); }
  void stop() { *this = nullptr; }

private:
  base::Ref<Tween> _tween;
};

} // namespace ui
