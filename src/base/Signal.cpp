/*
 * Keeps a signal's listeners in order while they come and go in the middle of a dispatch. Each
 * Dispatch notes the list's length and raises a counter; while that is above zero, removal empties
 * an entry without shifting the others. Once the counter is back at zero, the gaps and the
 * listeners of dead owners are dropped. Every list also registers itself in one set, over which
 * the live listeners are counted.
 */
#include "base/Signal.h"

#include <algorithm>
#include <unordered_set>

namespace base {
namespace {

using detail::ListenerList;

std::unordered_set<const ListenerList*>& allLists() {
  // Never destroyed: static signals leave it during exit.
  static auto* lists = new std::unordered_set<const ListenerList*>;
  return *lists;
}

bool isLive(const ListenerList::Listener& listener) {
  return listener && listener->owner.alive();
}

} // namespace

std::size_t liveListenerCount() {
  std::size_t count = 0;
  for (const ListenerList* list : allLists()) {
    count += list->size();
  }
  return count;
}

ListenerList::Dispatch::Dispatch(std::shared_ptr<ListenerList> list)
    : _list(std::move(list)), _size(_list->_listeners.size()) {
  ++_list->_dispatches;
}

ListenerList::Dispatch::~Dispatch() {
  // Lowered first, as closeGaps does nothing while a dispatch is counted. With nested dispatches
  // only the outermost closes the gaps.
  --_list->_dispatches;
  _list->closeGaps();
}

ListenerList::ListenerList() {
  allLists().insert(this);
}

ListenerList::~ListenerList() {
  allLists().erase(this);
}

void ListenerList::add(const Listener& listener) {
  if (isLive(listener) && !contains(listener)) {
    closeGaps();
    // Appended at the end, beyond the length that a running dispatch has noted.
    _listeners.push_back(listener);
  }
}

void ListenerList::remove(const Listener& listener) {
  if (listener) {
    removeIf([&](const CallbackTarget& target) { return target.sameAs(*listener); });
  }
}

void ListenerList::removeAllOf(const Object* owner) {
  removeIf([&](const CallbackTarget& target) { return target.owner.belongsTo(owner); });
}

void ListenerList::clear() {
  removeIf([](const CallbackTarget&) { return true; });
}

bool ListenerList::contains(const Listener& listener) const {
  return isLive(listener) && std::ranges::any_of(_listeners, [&](const Listener& other) {
           return other && other->sameAs(*listener);
         });
}

std::size_t ListenerList::size() const {
  return static_cast<std::size_t>(std::ranges::count_if(_listeners, isLive));
}

template <class Predicate> void ListenerList::removeIf(Predicate predicate) {
  // Released last: what a lambda captured may use this list as it is destroyed.
  std::vector<Listener> removed;
  for (Listener& listener : _listeners) {
    if (listener && (predicate(*listener) || !listener->owner.alive())) {
      // Moving from the entry leaves it null, which is the gap that a dispatch skips.
      removed.push_back(std::move(listener));
    }
  }
  if (_dispatches == 0) {
    std::erase(_listeners, nullptr);
  }
}

void ListenerList::closeGaps() {
  if (_dispatches == 0) {
    // Matches nothing itself; removeIf still takes out dead listeners and erases the gaps.
    removeIf([](const CallbackTarget&) { return false; });
  }
}

} // namespace base
