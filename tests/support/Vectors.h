#pragma once

#include "base/Math.h"

#include <gmock/gmock.h>

/// Matches a point within a thousandth of a unit of (x, y, z).
MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(base::Vec3(arg), base::Vec3(x, y, z)) < 1e-3;
}
