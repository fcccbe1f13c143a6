#include "scene/TriangleStream.h"

#include <algorithm>
#include <limits>

namespace scene {
namespace {

constexpr std::uint32_t notAppended = std::numeric_limits<std::uint32_t>::max();

unsigned sidesBeyond(const glm::vec4& p) {
  const auto bit = [](bool beyond, unsigned place) {
    return static_cast<unsigned>(beyond) << place;
  };
  return bit(p.x < -p.w, 0) | bit(p.x > p.w, 1) | bit(p.y < -p.w, 2) | bit(p.y > p.w, 3) |
         bit(p.z < -p.w, 4) | bit(p.z > p.w, 5);
}

/// Works without dividing by w, so it holds for corners behind the camera too.
bool runsClockwise(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) {
  const glm::vec3 first(a.x, a.y, a.w);
  const glm::vec3 second(b.x, b.y, b.w);
  const glm::vec3 third(c.x, c.y, c.w);
  return glm::dot(first, glm::cross(second - first, third - first)) < 0;
}

/// The share of fog at a depth.
class FogRamp {
public:
  explicit FogRamp(const std::optional<Fog>& fog) {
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

} // namespace

TriangleStream::TriangleStream()
    : _buffer(sizeof(ClipVertex),
              {{4, offsetof(ClipVertex, position)}, {4, offsetof(ClipVertex, uv)}}) {}

bool TriangleStream::mayShow(const Bounds& bounds, const glm::mat4& toClip) {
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

void TriangleStream::clear() {
  _vertices.clear();
  _indices.clear();
}

void TriangleStream::append(const Geometry& geometry, const glm::mat4& toClip,
                            const Material& material, float alpha) {
  const std::vector<Vertex>& vertices = geometry.vertices();
  _corners.resize(std::max(_corners.size(), vertices.size()));
  std::ranges::transform(vertices, _corners.begin(), [toClip](const Vertex& vertex) {
    const glm::vec4 position = toClip * glm::vec4(vertex.position, 1);
    return Corner{position, sidesBeyond(position), notAppended};
  });

  const FogRamp fog(material.fog);
  const std::vector<std::uint32_t>& indices = geometry.indices();
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const Corner& a = _corners[indices[first]];
    const Corner& b = _corners[indices[first + 1]];
    const Corner& c = _corners[indices[first + 2]];
    if ((a.outside & b.outside & c.outside) != 0 ||
        (!material.bothSides && !runsClockwise(a.position, b.position, c.position))) {
      continue;
    }
    for (const std::uint32_t source : std::span(indices).subspan(first, 3)) {
      Corner& corner = _corners[source];
      if (corner.index == notAppended) {
        corner.index = static_cast<std::uint32_t>(_vertices.size());
        _vertices.push_back(
            {corner.position, vertices[source].uv, fog.at(corner.position.w), alpha});
      }
      _indices.push_back(corner.index);
    }
  }
}

void TriangleStream::upload() {
  _buffer.setVertices(std::as_bytes(std::span(_vertices)), gpu::TriangleBuffer::Usage::EveryFrame);
  _buffer.setIndices(_indices, gpu::TriangleBuffer::Usage::EveryFrame);
}

void TriangleStream::draw(std::size_t firstIndex, std::size_t indexCount) const {
  _buffer.draw(firstIndex, indexCount);
}

} // namespace scene
