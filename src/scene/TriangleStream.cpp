/*
 * Moves the triangles of several shapes into clip space, drops those that cannot be seen and hands
 * the rest over as one buffer. append places all vertices of a shape in _corners, tests each
 * triangle there, and copies a vertex into the stream when the first kept triangle needs it. draw
 * uploads the lists and empties them, so indices start at 0 again. _corners is scratch space that
 * the next shape overwrites.
 */
#include "scene/TriangleStream.h"

#include "gpu/Device.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace scene {
namespace {

constexpr std::uint32_t notAppended = std::numeric_limits<std::uint32_t>::max();

// In view means from -w to w on each axis, and a result of 0 means in view on all three. The point
// (3, 0, 0, 2) is beyond the right side only and gives 2. A negative w sets at least one bit.
unsigned sidesBeyond(const glm::vec4& p) {
  const auto bit = [](bool beyond, unsigned place) {
    return static_cast<unsigned>(beyond) << place;
  };
  return bit(p.x < -p.w, 0) | bit(p.x > p.w, 1) | bit(p.y < -p.w, 2) | bit(p.y > p.w, 3) |
         bit(p.z < -p.w, 4) | bit(p.z > p.w, 5);
}

/// Works without dividing by w, so it holds for corners behind the camera too.
bool runsClockwise(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) {
  // This is the determinant of the three corners. While every w is positive it has the sign of the
  // area on screen, with y up: (0, 0), (0, 1), (1, 0) at w = 1 gives -1, which is clockwise.
  const glm::vec3 first(a.x, a.y, a.w);
  const glm::vec3 second(b.x, b.y, b.w);
  const glm::vec3 third(c.x, c.y, c.w);
  return glm::dot(first, glm::cross(second - first, third - first)) < 0;
}

/// The share of fog at a depth.
class FogRamp {
public:
  explicit FogRamp(const std::optional<Fog>& fog) {
    // Without a usable range the slope stays 0, and so does the fog. From 10 to 30 the slope is
    // 0.05, so depth 20 gets 0.5.
    if (fog && fog->farDistance > fog->nearDistance) {
      _start = static_cast<float>(fog->nearDistance);
      _slope = static_cast<float>(1 / (fog->farDistance - fog->nearDistance));
    }
  }

  float at(float depth) const { return std::clamp((depth - _start) * _slope, 0.0F, 1.0F); }

private:
  float _start = 0;
  float _slope = 0;
};

/// Whether the box around three points of the screen holds no pixel's middle.
bool liesBetweenPixels(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  // The driver snaps the corners to a fine grid, which may move them onto a middle.
  constexpr float snap = 1.0F / 128;
  // Middles lie at n + 0.5. From 3.6 to 4.3 both ends become 4, so no middle is inside; up to 4.6
  // the last becomes 5. The conversion cuts towards zero, which equals rounding down because only
  // corners in view, with no negative coordinates, get here.
  const glm::ivec2 first(glm::min(a, glm::min(b, c)) + (0.5F - snap));
  const glm::ivec2 last(glm::max(a, glm::max(b, c)) + (0.5F + snap));
  return first.x == last.x || first.y == last.y;
}

} // namespace

bool Shape::mayShow() const {
  const Bounds& bounds = geometry->bounds();
  // A bit survives only if all eight corners are beyond that same side. A box partly beyond the
  // left and partly beyond the top is kept, even if it misses the view.
  unsigned allBeyond = ~0U;
  for (const double x : {bounds.min.x, bounds.max.x}) {
    for (const double y : {bounds.min.y, bounds.max.y}) {
      for (const double z : {bounds.min.z, bounds.max.z}) {
        allBeyond &= sidesBeyond(toClip * glm::vec4(x, y, z, 1));
      }
    }
  }
  return allBeyond == 0;
}

// The second attribute reads four floats starting at uv, so fog and alpha must follow it directly
// in ClipVertex.
TriangleStream::TriangleStream()
    : _dropsSpecks(gpu::Device::current()->isSoftware()),
      _buffer(sizeof(ClipVertex),
              {{4, offsetof(ClipVertex, position)}, {4, offsetof(ClipVertex, uv)}}) {}

void TriangleStream::placeCorners(const Shape& shape) {
  const gpu::Size screen = gpu::Device::current()->size();
  const glm::vec2 centre = glm::vec2(screen.width, screen.height) / 2.0F;
  const std::vector<Vertex>& vertices = shape.geometry->vertices();
  _corners.resize(std::max(_corners.size(), vertices.size()));
  std::ranges::transform(vertices, _corners.begin(), [centre, toClip = shape.toClip](Vertex from) {
    const glm::vec4 at = toClip[0] * from.position.x + toClip[1] * from.position.y +
                         toClip[2] * from.position.z + toClip[3];
    // The division by w may give nonsense for a corner out of view; canBeSeen reads onScreen only
    // when all three corners are in view.
    return Corner{at, (glm::vec2(at) / at.w + 1.0F) * centre, sidesBeyond(at), notAppended};
  });
}

bool TriangleStream::canBeSeen(const Corner& a, const Corner& b, const Corner& c,
                               bool showsBacks) const {
  if ((a.outside | b.outside | c.outside) != 0) {
    return (a.outside & b.outside & c.outside) == 0 &&
           (showsBacks || runsClockwise(a.position, b.position, c.position));
  }
  const glm::vec2 toB = b.onScreen - a.onScreen;
  const glm::vec2 toC = c.onScreen - a.onScreen;
  return (showsBacks || toB.x * toC.y < toB.y * toC.x) &&
         !(_dropsSpecks && liesBetweenPixels(a.onScreen, b.onScreen, c.onScreen));
}

void TriangleStream::append(const Shape& shape) {
  placeCorners(shape);
  const FogRamp fog(shape.fog);
  const std::span vertices(shape.geometry->vertices());
  const std::span indices(shape.geometry->indices());
  const std::span corners(_corners);
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const Corner& a = corners[indices[first]];
    const Corner& b = corners[indices[first + 1]];
    const Corner& c = corners[indices[first + 2]];
    if (!canBeSeen(a, b, c, shape.showsBacks)) {
      continue;
    }
    const bool crosses = (a.outside | b.outside | c.outside) != 0;
    // Only opaque triangles may leave their place; see-through ones must keep their order from far
    // to near.
    auto& triangles = crosses && shape.anyOrder ? _crossingIndices : _indices;
    for (const std::uint32_t source : indices.subspan(first, 3)) {
      Corner& corner = corners[source];
      if (corner.index == notAppended) {
        corner.index = static_cast<std::uint32_t>(_vertices.size());
        _vertices.push_back(
            {corner.position, vertices[source].uv, fog.at(corner.position.w), shape.alpha});
      }
      triangles.push_back(corner.index);
    }
  }
}

void TriangleStream::draw() {
  _indices.insert(_indices.end(), _crossingIndices.begin(), _crossingIndices.end());
  _buffer.setVertices(std::as_bytes(std::span(_vertices)), gpu::TriangleBuffer::Usage::EveryFrame);
  _buffer.setIndices(_indices, gpu::TriangleBuffer::Usage::EveryFrame);
  _buffer.draw(0, _indices.size());
  _vertices.clear();
  _indices.clear();
  _crossingIndices.clear();
}

} // namespace scene
