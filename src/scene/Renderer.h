#pragma once

#include "scene/Node.h"
#include "scene/Surface.h"
#include "scene/TriangleStream.h"

#include <vector>

namespace scene {

/// Draws a tree of nodes: the opaque things grouped by surface and from near to far, then the
/// see-through things from far to near. Neighbours of the same surface share a draw call.
class Renderer {
public:
  void draw(const Node& root, const base::Mat4& sceneToView, const base::Mat4& projection);

  /// A node's call while the tree is being walked. `alpha` multiplies the material's.
  void add(const Geometry& geometry, const Material& material, const base::Mat4& toView,
           double alpha = 1);

private:
  struct Item {
    Shape shape;
    DrawOrder order;
    float depth;
    /// Its place in `_groups`.
    std::size_t group;
  };

  /// The items of one surface.
  struct Group {
    Surface surface;
    float nearestDepth;
  };

  void collect(const Node& node, const base::Mat4& parentToView);
  std::size_t joinGroup(const Surface& surface, float depth);
  void sortItems();
  void drawItems();

  base::Mat4 _projection{1};
  std::vector<Item> _items;
  std::vector<Group> _groups;
  TriangleStream _stream;
  SurfaceShaders _shaders;
};

} // namespace scene
