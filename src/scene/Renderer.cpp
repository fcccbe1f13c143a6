/*
 * Turns a tree of nodes into draw calls. The walk multiplies the transforms down the tree and lets
 * each visible node call back into add, which records what may show as items and assigns them to
 * groups by surface. The items are then sorted, and each run of one group goes through the
 * triangle stream together. Items and groups hold plain pointers to geometries and textures, so
 * these must last until the draw is over.
 */
#include "scene/Renderer.h"

#include <algorithm>
#include <tuple>

namespace scene {

void Renderer::draw(const Node& root, const base::Mat4& sceneToView, const base::Mat4& projection) {
  // The walk needs the projection already, because add builds each shape's clip transform from it.
  _projection = projection;
  _items.clear();
  _groups.clear();
  collect(root, sceneToView);
  sortItems();
  drawItems();
}

void Renderer::collect(const Node& node, const base::Mat4& parentToView) {
  if (!node.visible) {
    return;
  }
  const base::Mat4 toView = parentToView * node.transform();
  node.submit(*this, toView);
  for (const base::Ref<Node>& child : node.children()) {
    collect(*child, toView);
  }
}

void Renderer::add(const Geometry& geometry, const Material& material, const base::Mat4& toView,
                   double alpha) {
  alpha *= material.alpha();
  const std::optional<Surface> surface = Surface::of(material, alpha);
  const auto depth = static_cast<float>((toView * glm::dvec4(geometry.bounds().centre(), 1)).z);
  // A depth that is not a number would break the ordering that the sort relies on.
  if (!surface || !std::isfinite(depth)) {
    return;
  }
  // The front of a solid opaque body covers its back, so the back can be left out. Holes cut by an
  // alpha threshold would reveal it.
  const bool hidesItsBacks = geometry.solid && surface->isOpaque() && surface->alphaThreshold <= 0;
  const Shape shape{.geometry = &geometry,
                    .toClip = _projection * toView,
                    .fog = material.fog,
                    .alpha = static_cast<float>(alpha),
                    .showsBacks = material.bothSides && !hidesItsBacks,
                    .anyOrder = surface->isOpaque()};
  if (shape.mayShow()) {
    _items.push_back({shape, material.drawOrder, depth, joinGroup(*surface, depth)});
  }
}

std::size_t Renderer::joinGroup(const Surface& surface, float depth) {
  auto group = std::ranges::find(_groups, surface, &Group::surface);
  if (group == _groups.end()) {
    group = _groups.insert(group, {surface, depth});
  }
  group->nearestDepth = std::min(group->nearestDepth, depth);
  // An index stays valid when the vector grows; an iterator might not.
  return static_cast<std::size_t>(group - _groups.begin());
}

void Renderer::sortItems() {
  // Within one draw order, an opaque group takes its place by its nearest item: with depths 2 and
  // 9 in one group and 5 in another, the result is 2, 9, 5. See-through items at these depths go
  // 9, 5, 2, whatever their surface.
  const auto turn = [this](const Item& item) {
    const Group& group = _groups[item.group];
    return group.surface.isOpaque()
               ? std::tuple(0, item.order, group.nearestDepth, item.group, item.depth)
               : std::tuple(1, item.order, -item.depth, std::size_t{0}, 0.0F);
  };
  std::ranges::stable_sort(_items, {}, turn);
}

void Renderer::drawItems() {
  for (auto item = _items.begin(); item != _items.end();) {
    const std::size_t group = item->group;
    // The ground comes first and covers most of the screen. Handing it over on its own lets it be
    // painted while the rest is handed over; every further hand-over costs more than it overlaps.
    const bool early = item->order == DrawOrder::Early && item->shape.anyOrder;
    // Only the group decides where a run ends: groups 0, 0, 1, 0 make three runs.
    for (; item != _items.end() && item->group == group; ++item) {
      _stream.append(item->shape);
    }
    if (_stream.triangleCount() == 0) {
      continue;
    }
    _shaders.use(_groups[group].surface);
    _stream.draw();
    if (early) {
      gpu::Device::current()->startPainting();
    }
  }
}

} // namespace scene
