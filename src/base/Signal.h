#pragma once

#include "base/Callback.h"

#include <vector>

namespace base {

/// Listeners of all signals together whose owners are still alive.
std::size_t liveListenerCount();

namespace detail {

/// The listeners of one signal. While a dispatch runs, a removed listener only leaves a gap, so
/// that positions stay valid.
class ListenerList {
public:
  using Listener = std::shared_ptr<const CallbackTarget>;

  /// Marks a dispatch for its scope.
  class Dispatch {
  public:
    explicit Dispatch(std::shared_ptr<ListenerList> list);
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch();

    /// Listeners added since the dispatch began lie beyond this.
    std::size_t size() const { return _size; }
    const Listener& operator[](std::size_t index) const { return _list->_listeners[index]; }

  private:
    std::shared_ptr<ListenerList> _list;
    std::size_t _size;
  };

  ListenerList();
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList();

  void add(const Listener& listener);
  void remove(const Listener& listener);
  void removeAllOf(const Object* owner);
  void clear();
  bool contains(const Listener& listener) const;
  std::size_t size() const;

private:
  template <class Predicate> void removeIf(Predicate predicate);
  void closeGaps();

  std::vector<Listener> _listeners;
  int _dispatches = 0;
};

} // namespace detail

/// A list of callbacks, called in the order in which they were added.
///
/// A listener is there at most once. One added during a dispatch is first called by the next; one
/// removed during a dispatch, or whose owner is disposed or gone, is not called. The signal itself
/// may be destroyed by one of its listeners.
template <class... Args> class Signal {
public:
  using Listener = Callback<Args...>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void add(const Listener& listener) {
    if (!_list) {
      _list = std::make_shared<detail::ListenerList>();
    }
    _list->add(listener._target);
  }

  void remove(const Listener& listener) {
    if (_list) {
      _list->remove(listener._target);
    }
  }

  void removeAllOf(const Object* owner) {
    if (_list) {
      _list->removeAllOf(owner);
    }
  }

  void clear() {
    if (_list) {
      _list->clear();
    }
  }

  bool contains(const Listener& listener) const {
    return _list && _list->contains(listener._target);
  }

  std::size_t size() const { return _list ? _list->size() : 0; }
  bool empty() const { return size() == 0; }

  void dispatch(Args... args) const {
    if (!_list) {
      return;
    }
    const detail::ListenerList::Dispatch listeners(_list);
    for (std::size_t i = 0; i < listeners.size(); ++i) {
      Listener::call(listeners[i], args...);
    }
  }

private:
  std::shared_ptr<detail::ListenerList> _list;
};

} // namespace base
