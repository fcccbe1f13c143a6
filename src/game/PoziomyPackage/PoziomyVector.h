#pragma once

#include "game/PoziomyPackage/MemPoziom.h"

#include <vector>

namespace game {

/// The levels of one chapter, in order.
class PoziomyVector {
public:
  /// Returns the new length.
  int push(base::Ref<MemPoziom> level) {
    _levels.push_back(std::move(level));
    return length();
  }

  int length() const { return static_cast<int>(_levels.size()); }
  /// Counts from 0; throws for a level that is not there.
  MemPoziom& Get(int nr) const { return *_levels.at(static_cast<std::size_t>(nr)); }

  auto begin() const { return _levels.begin(); }
  auto end() const { return _levels.end(); }

private:
  std::vector<base::Ref<MemPoziom>> _levels;
};

} // namespace game
