/*
 * Steps a tween from its delay through its run to its completion. The group calls advance, which
 * picks between leaving, finishing and showing an intermediate value; show runs the callbacks and
 * sets the properties, and complete hands the group on to the next tween. Callbacks may stop the
 * tween or end its target, so show reports whether to go on, and the public methods hold a
 * reference to the tween while they run.
 */
#include "ui/Tween.h"

#include "ui/AnimationGroup.h"

#include <cmath>
#include <utility>

namespace ui {
namespace {

/// Frame times add up inexactly; without this slack a tween could start or end a frame off.
constexpr double timeSlack = 1e-9;

} // namespace

Tween::Tween(const base::Object& target, double seconds, Ease ease)
    : _target(target.lifetime()), _seconds(seconds), _ease(ease) {}

void Tween::addProperty(Property property) {
  _properties.push_back(std::move(property));
}

void Tween::setOwner(const base::Object& owner) {
  _owner = owner.lifetime();
}

bool Tween::running() const {
  return (_group != nullptr && alive()) || (next && next->running());
}

void Tween::stop() {
  const auto self = base::hold(this);
  for (Tween* link = this; link != nullptr; link = link->next.get()) {
    link->leaveGroup();
  }
}

void Tween::finish() {
  const auto self = base::hold(this);
  if (backAndForth || !alive()) {
    leaveGroup();
  } else if (show(1)) {
    complete();
  }
}

void Tween::dispose() {
  const auto self = base::hold(this);
  stop();
  Object::dispose();
}

bool Tween::alive() const {
  return _target.alive() && _owner.alive();
}

void Tween::advance(double seconds) {
  _elapsed += seconds;
  const double time = _elapsed - delay;
  if (!alive()) {
    leaveGroup();
  } else if (!backAndForth && time >= _seconds - timeSlack) {
    finish();
  } else if (time > timeSlack && _seconds > 0) {
    // Folds time into a run there and back: with 2 seconds a run, time 3 gives 1.5 and so progress
    // 0.5 on the way back. A single run stays below 1, where this is plain progress.
    show(1 - std::abs(1 - std::fmod(time / _seconds, 2)));
  }
}

bool Tween::show(double progress) {
  const auto target = _target.hold();
  // Compares with the group at the start, so it also works for a tween finished outside a group,
  // where both are null.
  const auto goesOn = [this, group = _group] { return _group == group && alive(); };
  if (!std::exchange(_started, true)) {
    onStart();
    if (!goesOn()) {
      return false;
    }
    for (Property& property : _properties) {
      property.start = property.get();
    }
  }
  const double share = eased(_ease, progress);
  for (const Property& property : _properties) {
    property.set(std::lerp(property.start, property.end, share));
  }
  onUpdate();
  return goesOn();
}

void Tween::complete() {
  // Noted before leaving, because the next tween has to join the same group.
  AnimationGroup* group = _group;
  leaveGroup();
  if (group != nullptr) {
    group->add(next);
  }
  onComplete();
}

void Tween::leaveGroup() {
  if (_group != nullptr) {
    _group->remove(base::share(this));
  }
}

TweenSlot& TweenSlot::operator=(base::Ref<Tween> tween) {
  // Putting the same tween in again must not stop it.
  if (_tween && _tween != tween) {
    _tween->stop();
  }
  _tween = std::move(tween);
  return *this;
}

} // namespace ui
