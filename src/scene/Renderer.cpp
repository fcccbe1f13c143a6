#include "scene/Renderer.h"

#include <algorithm>
#include <tuple>

namespace scene {

void Renderer::draw(const Node& root, const base::Mat4& sceneToView, const base::Mat4& projection) {
  _projection = projection;
  _items.clear();
  _groups.clear();
  collect(root, sceneToView);
  sortItems();
  buildBatches();
  if (_batches.empty()) {
    return;
  }
  _stream.upload();
  for (const Batch& batch : _batches) {
    _shaders.use(_groups[batch.group].surface);
    _stream.draw(batch.firstIndex, batch.indexCount);
  }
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
  const glm::mat4 toClip(_projection * toView);
  const auto depth = static_cast<float>((toView * glm::dvec4(geometry.bounds().centre(), 1)).z);
  if (surface && std::isfinite(depth) && TriangleStream::mayShow(geometry.bounds(), toClip)) {
    _items.push_back({&geometry, &material, toClip, static_cast<float>(alpha), depth,
                      joinGroup(*surface, depth)});
  }
}

std::size_t Renderer::joinGroup(const Surface& surface, float depth) {
  auto group = std::ranges::find(_groups, surface, &Group::surface);
  if (group == _groups.end()) {
    group = _groups.insert(group, {surface, depth});
  }
  group->nearestDepth = std::min(group->nearestDepth, depth);
  return static_cast<std::size_t>(group - _groups.begin());
}

void Renderer::sortItems() {
  const auto turn = [this](const Item& item) {
    const Group& group = _groups[item.group];
    const DrawOrder order = item.material->drawOrder;
    return group.surface.isOpaque()
               ? std::tuple(0, order, group.nearestDepth, item.group, item.depth)
               : std::tuple(1, order, -item.depth, std::size_t{0}, 0.0F);
  };
  std::ranges::stable_sort(_items, {}, turn);
}

void Renderer::buildBatches() {
  _stream.clear();
  _batches.clear();
  for (const Item& item : _items) {
    const std::size_t firstIndex = _stream.indexCount();
    _stream.append(*item.geometry, item.toClip, *item.material, item.alpha);
    const std::size_t added = _stream.indexCount() - firstIndex;
    if (!_batches.empty() && _batches.back().group == item.group) {
      _batches.back().indexCount += added;
    } else if (added > 0) {
      _batches.push_back({item.group, firstIndex, added});
    }
  }
}

} // namespace scene
