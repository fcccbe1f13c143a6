/*
 * Lays out a text and paints it into a texture, both only on demand. A setter that really changes
 * a value drops `_layout` and `_picture`, and `layout` and `picture` make them again. The layout
 * does not depend on the scale, so a new scale costs a repaint but no new layout. `picture`
 * compares each scale with that of the call before, which is why it belongs in every frame once.
 */
#include "ui/Label.h"

#include "ui/text/TextPainter.h"

#include <glm/common.hpp>

#include <utility>

namespace ui {
namespace {

/// Pixels per unit beyond which a picture is stretched instead of being drawn finer.
constexpr double finestScale = 6;

double boxSide(double length) {
  return length > 0 ? length : 1;
}

bool nearlyEqual(Point a, Point b) {
  const Point difference = glm::abs(a - b);
  return difference.x + difference.y < 1e-6;
}

} // namespace

Label::Label(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _box(boxSide(width), boxSide(height)) {}

template <class T> void Label::change(T& field, T value) {
  if (field != value) {
    field = std::move(value);
    _layout.reset();
    _picture.reset();
  }
}

void Label::setText(std::string text) {
  change(_text, std::move(text));
}

void Label::setFormat(TextFormat format) {
  change(_format, std::move(format));
}

void Label::setWidth(double width) {
  change(_box.x, boxSide(width));
}

void Label::setHeight(double height) {
  change(_box.y, boxSide(height));
}

const TextLayout& Label::layout() const {
  if (!_layout) {
    _layout = layOutText(_text, _format, _box);
  }
  return *_layout;
}

bool Label::isCutOff() const {
  // Paints at one pixel per unit just to learn this, on every call; the kept picture is not
  // touched.
  return paintText(layout(), _format, {1, 1}, clip()).clipped;
}

const Label::Picture& Label::picture(Point scale) {
  // Scales beyond the limit become equal here, so growing from 7 to 9 counts as resting.
  scale = glm::min(scale, finestScale);
  if (nearlyEqual(scale, std::exchange(_lastScale, scale))) {
    _restingScale = scale;
  }
  // A text that grows from nothing has no resting scale yet; it starts no coarser than its own
  // units.
  const Point wanted = _restingScale.value_or(glm::max(scale, 1.0));
  // For scales 1, 1.5, 2, 2 it paints at 1, stretches that twice, and repaints at 2 on the fourth
  // call, when the scale has rested.
  if (!_picture || (_restingScale && !nearlyEqual(_picture->scale, wanted))) {
    paint(wanted);
  }
  return *_picture;
}

void Label::dispose() {
  _picture.reset();
  Node::dispose();
}

void Label::accept(Visitor& visitor, const Placement& placement) {
  if (!_text.empty()) {
    visitor.visit(*this, placement);
  }
}

Rect Label::clip() const {
  // The outline reaches beyond the box and must not be cut off there.
  return box().grown(_format.outline);
}

void Label::paint(Point scale) {
  PaintedText painted = paintText(layout(), _format, scale, clip());
  const Point corner = painted.corner / scale;
  // Read before the bitmap is moved away. A width of 120 pixels at scale 2 is 60 units.
  const Point size = Point(painted.bitmap.width(), painted.bitmap.height()) / scale;
  _picture = {painted.bitmap.empty() ? nullptr : Texture::fromBitmap(std::move(painted.bitmap)),
              {corner.x, corner.y, size.x, size.y},
              scale};
}

} // namespace ui
