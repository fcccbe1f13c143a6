#pragma once

#include "base/Math.h"
#include "runtime/Random.h"

#include <array>

/// The random choices that the effects share.
namespace game::Scatter {

/// An amount in [least, least + spread), as often negative as positive.
inline double eitherWay(double spread, double least = 0) {
  const double sign = runtime::random() < 0.5 ? 1 : -1;
  return sign * (least + runtime::random() * spread);
}

/// A point less than `spread` from `centre` along each axis.
inline base::Vec3 around(const base::Vec3& centre, double spread) {
  return centre + base::Vec3{eitherWay(spread), eitherWay(spread), eitherWay(spread)};
}

/// An index below N, each with the same chance.
template <std::size_t N> std::size_t anyIndex() {
  return static_cast<std::size_t>(runtime::random() * N);
}

/// Each with the same chance.
template <class T, std::size_t N> const T& oneOf(const std::array<T, N>& choices) {
  return choices.at(anyIndex<N>());
}

/// With the chances 0.3, 0.3 and 0.4.
template <class T> const T& oneOfThree(const std::array<T, 3>& choices) {
  const double draw = runtime::random();
  return choices[draw < 0.3 ? 0 : draw < 0.6 ? 1 : 2];
}

} // namespace game::Scatter
