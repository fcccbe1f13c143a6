#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

// Ownership in Quorvex, explained once.
//
// Buttons dispose of their own page inside their trigger, enemies keep hits that have ended, and
// listeners leave a signal while it is being dispatched. Three rules make all of that safe:
//
// - Memory goes with the last `Ref`. Whoever runs a callback holds its owner until it returns.
// - `dispose` is a change of state, not a destruction. It ends the object's current `Lifetime`,
//   and with it every callback, tween, timer and pending load made for the object so far. The
//   object stays valid and may subscribe again.
// - What only points at an object without owning it is a `Weak`, which notices when it is stale.
//
// None of this needs `shared_from_this`, so it works inside constructors, and for objects that are
// members, statics or on the stack.
namespace base {

class Object;

template <class T> using Ref = std::shared_ptr<T>;

namespace detail {

/// Outlives its object, so that lifetimes and weak handles can ask what became of it.
struct Anchor {
  Object* object = nullptr;
  std::uint32_t disposals = 0;

  /// False from the moment the object's last reference goes, even while its destructors run.
  bool objectExists() const;
};

} // namespace detail

/// A span of an object's life that ends when the object is next disposed or destroyed.
class Lifetime {
public:
  /// Belongs to no object and never ends.
  Lifetime() = default;

  bool alive() const {
    return !_anchor || (_anchor->disposals == _disposals && _anchor->objectExists());
  }

  /// Keeps a shared object in memory while code runs on its behalf; null for any other object.
  Ref<Object> hold() const;

  bool belongsTo(const Object* object) const { return _anchor && _anchor->object == object; }

  bool operator==(const Lifetime&) const = default;

private:
  friend class Object;
  explicit Lifetime(std::shared_ptr<const detail::Anchor> anchor);

  std::shared_ptr<const detail::Anchor> _anchor;
  std::uint32_t _disposals = 0;
};

/// The base of everything that owns callbacks, is animated, or is pointed at weakly.
class Object : public std::enable_shared_from_this<Object> {
public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Ends the current lifetime. Safe to repeat; an override calls its base's.
  virtual void dispose();

  Lifetime lifetime() const { return Lifetime(anchor()); }

private:
  template <class T> friend class Weak;
  const std::shared_ptr<detail::Anchor>& anchor() const;

  mutable std::shared_ptr<detail::Anchor> _anchor;
};

template <class T, class... Args> Ref<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A reference to an object that was made with `make`. Throws inside its constructor.
template <std::derived_from<Object> T> Ref<T> share(T* object) {
  return Ref<T>(object->shared_from_this(), object);
}

/// Keeps `object` in memory for the caller's scope; harmless for one that is not shared.
[[nodiscard]] inline Ref<const Object> hold(const Object* object) {
  return object->weak_from_this().lock();
}

/// Points at an object without owning it, and reads as null once the object is gone. A disposed
/// object is still there.
template <class T> class Weak {
public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object)
      : _anchor(object ? static_cast<const Object*>(object)->anchor() : nullptr), _object(object) {}
  template <std::derived_from<T> U> Weak(const Ref<U>& object) : Weak(object.get()) {}

  T* get() const { return _anchor && _anchor->objectExists() ? _object : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Null when the object is gone or is not shared.
  Ref<T> lock() const {
    auto owner = get() ? _anchor->object->weak_from_this().lock() : nullptr;
    return owner ? Ref<T>(std::move(owner), _object) : nullptr;
  }

private:
  std::shared_ptr<const detail::Anchor> _anchor;
  T* _object = nullptr;
};

} // namespace base
