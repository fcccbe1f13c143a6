#pragma once

#include "ui/Node.h"
#include "ui/Texture.h"
#include "ui/text/TextLayout.h"

#include <optional>

namespace ui {

/// A text in a box. Its bounds are the box, and setting its size resizes the box, not the letters.
///
/// Changes cost nothing until the text is measured or drawn. It is drawn into a picture at the
/// resolution at which it stands on the screen; while its scale is moving, that picture is
/// stretched.
class Label : public Node {
public:
  /// The drawn text and where it lies in the label's units.
  struct Picture {
    /// Null when there is nothing to see.
    base::Ref<Texture> texture;
    Rect area;
    /// Its pixels per unit.
    Point scale{};
  };

  Label(double width, double height, std::string text = {}, TextFormat format = {});

  const std::string& text() const { return _text; }
  void setText(std::string text);
  const TextFormat& format() const { return _format; }
  void setFormat(TextFormat format);

  /// A size of 0 or less becomes 1.
  void setWidth(double width) override;
  void setHeight(double height) override;
  Rect box() const { return {0, 0, _box.x, _box.y}; }
  Rect boundsUnder(const Affine& map) const override { return mapped(map, box()); }

  const TextLayout& layout() const;
  /// Whether some of the text is lost because the box is too small.
  bool isCutOff() const;

  /// For the renderer, once a frame: the picture for a label shown at `scale` pixels per unit.
  const Picture& picture(Point scale);

  void dispose() override;

protected:
  void accept(Visitor& visitor, const Placement& placement) override;

private:
  template <class T> void change(T& field, T value);
  Rect clip() const;
  void paint(Point scale);

  std::string _text;
  TextFormat _format;
  Point _box;
  mutable std::optional<TextLayout> _layout;
  std::optional<Picture> _picture;
  /// The scale of the frame before, and the last one that stayed for two frames.
  Point _lastScale{};
  std::optional<Point> _restingScale;
};

} // namespace ui
