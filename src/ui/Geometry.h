#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

namespace ui {

/// A position in the plane: x to the right, y down.
using Point = glm::dvec2;

/// An affine map of the plane; its columns are the images of the two axes and of the origin.
using Affine = glm::dmat3x2;

/// An upright rectangle, given by its top left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return !(width > 0 && height > 0); }
  bool contains(Point point) const;
  bool contains(const Rect& other) const;

  Rect grown(double margin) const;
  Rect united(const Rect& other) const;
  /// Empty when the two do not overlap.
  Rect intersected(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

Point mapped(const Affine& map, Point point);

/// The smallest upright rectangle around the mapped one.
Rect mapped(const Affine& map, const Rect& rect);

/// The map that applies `inner` and then `outer`.
Affine combined(const Affine& outer, const Affine& inner);

/// A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
Affine inverted(const Affine& map);

/// True when the map only scales and moves.
bool isUpright(const Affine& map);

} // namespace ui
