#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <numbers>

// Space is left-handed with y up, and objects face +z. Angles are degrees unless a name says
// otherwise.
namespace base {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Mat4 = glm::dmat4;

constexpr double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

/// Cuts toward zero. What no `int` can hold (NaN and the infinities too) gives 0.
constexpr int toInt(double value) {
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : 0;
}

/// `vector` at length 1, or `fallback` when it has no direction.
inline Vec3 normalizedOr(const Vec3& vector, const Vec3& fallback = Vec3(0)) {
  const double length = glm::length(vector);
  return length > 0 ? vector / length : fallback;
}

} // namespace base
