#pragma once

#include "base/Math.h"
#include "runtime/Bitmap.h"

#include <memory>

namespace game {

/// A height map laid over a rectangle around the origin.
/// Its first column lies at -x, its first row at +z.
struct HeightField {
  std::shared_ptr<const runtime::Bitmap> map;
  /// The rectangle's width and depth, and in y the height of a full blue byte.
  base::Vec3 size{0};

  /// From one pixel, without blending; 0 outside the map or without one.
  double heightAt(double x, double z) const;
};

} // namespace game
