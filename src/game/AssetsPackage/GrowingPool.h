#pragma once

#include "base/Object.h"

#include <vector>

namespace game {

/// Hands its objects out in order, makes one more whenever it runs dry, and never shrinks.
template <class T> class GrowingPool {
public:
  template <class Make> base::Ref<T> next(Make make) {
    if (_next == _objects.size()) {
      _objects.push_back(make());
    }
    return _objects[_next++];
  }

  /// The next request gets the first object again.
  void rewind() { _next = 0; }

  const std::vector<base::Ref<T>>& objects() const { return _objects; }

private:
  std::vector<base::Ref<T>> _objects;
  std::size_t _next = 0;
};

} // namespace game
