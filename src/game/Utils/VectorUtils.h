#pragma once

#include <algorithm>
#include <vector>

/// Lists that keep their order and hold each item once.
namespace game::VectorUtils {

[[noreturn]] void throwMissingItem(std::size_t listSize);

template <class T, class Item> bool contains(const std::vector<T>& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T, class Item> void addOnce(std::vector<T>& list, const Item& item) {
  if (!contains(list, item)) {
    list.push_back(item);
  }
}

/// Takes the first occurrence of `item` out of `list` and returns it. A missing item is an error.
template <class T, class Item> T removeFromVector(std::vector<T>& list, const Item& item) {
  const auto position = std::find(list.begin(), list.end(), item);
  if (position == list.end()) {
    throwMissingItem(list.size());
  }
  T removed = std::move(*position);
  list.erase(position);
  return removed;
}

} // namespace game::VectorUtils
