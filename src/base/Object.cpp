/*
 * Tracks through a shared anchor whether an object still exists and how often it was disposed. The
 * anchor is made on first demand.
 */
#include "base/Object.h"

namespace base {

bool detail::Anchor::objectExists() const {
  if (!object) {
    return false;
  }
  const auto self = object->weak_from_this();
  if (!self.expired()) {
    return true;
  }
  // Expired means either "never shared" or "being destroyed"; only the second has had an owner.
  const std::weak_ptr<Object> neverShared;
  // Without a control block, `self` orders equal to an empty pointer: the object was never shared
  // and still exists.
  return !self.owner_before(neverShared) && !neverShared.owner_before(self);
}

Lifetime::Lifetime(std::shared_ptr<const detail::Anchor> anchor)
    : _anchor(std::move(anchor)), _disposals(_anchor->disposals) {}

Ref<Object> Lifetime::hold() const {
  return _anchor && _anchor->object ? _anchor->object->weak_from_this().lock() : nullptr;
}

Object::~Object() {
  if (_anchor) {
    _anchor->object = nullptr;
  }
}

void Object::dispose() {
  if (_anchor) {
    // A lifetime taken at count 0 no longer matches at 1. Without an anchor there is none to end.
    ++_anchor->disposals;
  }
}

const std::shared_ptr<detail::Anchor>& Object::anchor() const {
  if (!_anchor) {
    _anchor = std::make_shared<detail::Anchor>(detail::Anchor{const_cast<Object*>(this)});
  }
  return _anchor;
}

} // namespace base
