/*
 * Does the plane arithmetic by which nodes are placed, measured and hit. The first two columns of
 * a map turn and scale, and the third moves. Lengths therefore go through the first two alone,
 * while positions also add the third.
 */
#include "ui/Geometry.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace ui {
namespace {

Rect between(Point topLeft, Point bottomRight) {
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

} // namespace

bool Rect::contains(Point point) const {
  // The right and bottom edges do not belong, so adjoining rectangles share no point and an empty
  // one contains none.
  return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
  return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::grown(double margin) const {
  return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::united(const Rect& other) const {
  // An empty rectangle still counts with its position and can stretch the result.
  return between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const {
  const Rect common =
      between({std::max(x, other.x), std::max(y, other.y)},
              {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  return common.empty() ? Rect{} : common;
}

Point mapped(const Affine& map, Point point) {
  return map[0] * point.x + map[1] * point.y + map[2];
}

Rect mapped(const Affine& map, const Rect& rect) {
  const Point across = map[0] * rect.width;
  const Point down = map[1] * rect.height;
  // A quarter turn sends a width of 4 to (0, 4) and a height of 2 to (-2, 0). The corner moves by
  // (-2, 0) and the size becomes 2 by 4.
  const Point corner =
      mapped(map, Point(rect.x, rect.y)) + glm::min(across, 0.0) + glm::min(down, 0.0);
  const Point size = glm::abs(across) + glm::abs(down);
  return {corner.x, corner.y, size.x, size.y};
}

Affine combined(const Affine& outer, const Affine& inner) {
  const glm::dmat2 linear(outer[0], outer[1]);
  return {linear * inner[0], linear * inner[1], mapped(outer, inner[2])};
}

Affine inverted(const Affine& map) {
  const glm::dmat2 linear(map[0], map[1]);
  if (glm::determinant(linear) == 0) {
    return Affine(0);
  }
  const glm::dmat2 inverse = glm::inverse(linear);
  // The shift is undone after the turn and scale, so it must itself go through the inverse.
  return {inverse[0], inverse[1], -(inverse * map[2])};
}

bool isUpright(const Affine& map) {
  // The comparison is exact; a mirrored map passes too.
  return map[0].y == 0 && map[1].x == 0;
}

} // namespace ui
