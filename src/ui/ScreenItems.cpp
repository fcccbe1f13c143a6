/*
 * Lists the pictures and texts on the screen by walking the stage with a collecting visitor, using
 * the same starting matrix as the renderer, and then dropping the items whose area misses the
 * screen.
 */
#include "ui/ScreenItems.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Stage.h"

namespace ui {
namespace {

struct Collector : Visitor {
  std::vector<ScreenItem> items;

  void visit(Image& image, const Placement& placement) override {
    std::string name = image.texture()->name();
    // For a name that is empty or all slashes the search gives npos, and the erase then clears the
    // whole string.
    name.erase(0, name.find_first_not_of('/'));
    items.push_back({ScreenItem::Kind::Picture, std::move(name),
                     image.boundsUnder(placement.toScreen), placement.alpha});
  }

  void visit(Label& label, const Placement& placement) override {
    const TextLayout& layout = label.layout();
    items.push_back({ScreenItem::Kind::Text, plainText(label.text(), label.format()),
                     mapped(placement.toScreen, layout.bounds), placement.alpha, layout.lineCount,
                     label.isCutOff()});
  }
};

} // namespace

std::vector<ScreenItem> screenItems(Stage& stage) {
  Collector collector;
  stage.walk(collector, {stage.toScreen()});
  std::erase_if(collector.items, [&](const ScreenItem& item) {
    return item.area.intersected(stage.screen()).empty();
  });
  // A member of a local is not moved implicitly on return, so the move avoids a copy.
  return std::move(collector.items);
}

} // namespace ui
