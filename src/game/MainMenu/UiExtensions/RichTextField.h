#pragma once

#include "ui/Container.h"
#include "ui/Label.h"

namespace game {

/// Plain or HTML text in a box, centred both ways at first. Its size is the box's, whatever the
/// text and whatever else is added to it; setting the size resizes the box, not the letters.
class RichTextField : public ui::Container {
public:
  /// The box is cut to whole units.
  RichTextField(double width, double height, std::string text = {},
                std::string fontName = "Verdana", double fontSize = 12, std::uint32_t color = 0,
                bool bold = false);

  const std::string& text() const { return _label->text(); }
  void setText(std::string text) { _label->setText(std::move(text)); }

  bool useAsHtml() const { return format().html; }
  void setUseAsHtml(bool html) { restyle(&ui::TextFormat::html, html); }
  const std::string& fontName() const { return format().font; }
  void setFontName(std::string name) { restyle(&ui::TextFormat::font, std::move(name)); }
  double fontSize() const { return format().size; }
  void setFontSize(double size) { restyle(&ui::TextFormat::size, size); }
  std::uint32_t color() const { return format().color; }
  void setColor(std::uint32_t color) { restyle(&ui::TextFormat::color, color); }
  ui::HAlign hAlign() const { return format().hAlign; }
  void setHAlign(ui::HAlign align) { restyle(&ui::TextFormat::hAlign, align); }
  ui::VAlign vAlign() const { return format().vAlign; }
  void setVAlign(ui::VAlign align) { restyle(&ui::TextFormat::vAlign, align); }
  bool bold() const { return format().bold; }
  void setBold(bool bold) { restyle(&ui::TextFormat::bold, bold); }
  bool italic() const { return format().italic; }
  void setItalic(bool italic) { restyle(&ui::TextFormat::italic, italic); }
  bool underline() const { return format().underline; }
  void setUnderline(bool underline) { restyle(&ui::TextFormat::underline, underline); }
  bool kerning() const { return format().kerning; }
  void setKerning(bool kerning) { restyle(&ui::TextFormat::kerning, kerning); }

  /// Where the lines lie in the box.
  ui::Rect textBounds() const { return _label->layout().bounds; }

  void setWidth(double width) override { _label->setWidth(width); }
  void setHeight(double height) override { _label->setHeight(height); }
  ui::Rect boundsUnder(const ui::Affine& map) const override { return _label->boundsUnder(map); }

protected:
  void setOutline(double width) { restyle(&ui::TextFormat::outline, width); }

private:
  const ui::TextFormat& format() const { return _label->format(); }

  template <class T> void restyle(T ui::TextFormat::*property, T value) {
    ui::TextFormat changed = format();
    changed.*property = std::move(value);
    _label->setFormat(std::move(changed));
  }

  base::Ref<ui::Label> _label;
};

} // namespace game
