#pragma once

#include "base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace base {

namespace detail {

/// The part of a callback that does not depend on its arguments.
struct CallbackTarget {
  using Identity = std::array<std::byte, 2 * sizeof(void*)>;

  Lifetime owner;
  /// The bytes of the method or function pointer; all zero for a lambda.
  Identity identity{};

  template <class Pointer> static Identity identityOf(Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Identity));
    Identity bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof(Pointer));
    return bytes;
  }

  bool sameAs(const CallbackTarget& other) const {
    return this == &other ||
           (identity == other.identity && owner == other.owner && identity != Identity{});
  }
};

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

} // namespace detail

template <class... Args> class Signal;

/// Something to call later, on behalf of an object that it holds weakly:
///
///     {this, &Page::close}           a method; equal to any other of that object and method
///     {this, [this, n] { buy(n); }}  a lambda; equal only to its own copies
///     &Gold::refresh                 a static function, or a lambda that captures nothing
///
/// The function may leave out all of the arguments. Once the owner is disposed or gone the callback
/// is empty, and calling an empty callback does nothing.
template <class... Args> class Callback {
public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Object> T, detail::Method M>
  Callback(T* owner, M method)
      : Callback(owner->lifetime(), Target::identityOf(method), std::bind_front(method, owner)) {}

  template <std::derived_from<Object> T, detail::Method M>
  Callback(const Ref<T>& owner, M method) : Callback(owner.get(), method) {}

  template <class F>
  requires(!detail::Method<F>) Callback(const Object* owner, F function)
      : Callback(owner->lifetime(), {}, std::move(function)) {}

  template <class R, class... Params>
  Callback(R (*function)(Params...)) : Callback({}, Target::identityOf(function), function) {}

  template <class F>
  requires(std::is_empty_v<F> && (std::invocable<F, Args...> || std::invocable<F>))
      Callback(F function)
      : Callback({}, {}, function) {}

  /// For a lambda whose captures are sure to outlive it.
  template <class F> static Callback unowned(F function) {
    return Callback({}, {}, std::move(function));
  }

  explicit operator bool() const { return _target && _target->owner.alive(); }

  /// The callback may be replaced or destroyed, and its owner released, during the call.
  void operator()(Args... args) const { call(_target, std::forward<Args>(args)...); }

  bool operator==(const Callback& other) const {
    return _target && other._target ? _target->sameAs(*other._target) : _target == other._target;
  }

private:
  friend class Signal<Args...>;

  struct Target : detail::CallbackTarget {
    std::function<void(Args...)> function;
  };

  template <class F> Callback(Lifetime owner, typename Target::Identity identity, F function) {
    auto target = std::make_shared<Target>();
    target->owner = std::move(owner);
    target->identity = identity;
    if constexpr (std::invocable<F&, Args...>) {
      target->function = std::move(function);
    } else {
      target->function = [function = std::move(function)](Args...) mutable { function(); };
    }
    _target = std::move(target);
  }

  static void call(std::shared_ptr<const detail::CallbackTarget> target, Args... args) {
    if (target && target->owner.alive()) {
      const auto owner = target->owner.hold();
      static_cast<const Target&>(*target).function(std::forward<Args>(args)...);
    }
  }

  std::shared_ptr<const detail::CallbackTarget> _target;
};

} // namespace base
