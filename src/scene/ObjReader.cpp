/*
 * Turns the bytes of an OBJ file into a Model with one mesh for each shape. The whole text is
 * parsed first; the corners of each shape are then merged into shared vertices and an index list,
 * from which its mesh is built with a ColorMaterial. A base::Error on the way leaves as a
 * base::FileError that carries the path.
 */
#include "scene/Model.h"

#include "base/Error.h"

#include <tiny_obj_loader.h>

#include <utility>

namespace scene {
namespace {

/// The `index`th group of N numbers.
template <int N>
glm::vec<N, float> vectorAt(const std::vector<tinyobj::real_t>& numbers, int index) {
  // Only whole groups count: 7 numbers with N = 3 make 2 groups, so index 2 is refused.
  if (index < 0 || std::cmp_greater_equal(index, numbers.size() / N)) {
    throw base::Error("a face refers to a vertex that is not there");
  }
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) {
    vector[i] = static_cast<float>(numbers[static_cast<std::size_t>(index) * N + i]);
  }
  return vector;
}

Vertex readVertex(const tinyobj::attrib_t& lists, const tinyobj::index_t& corner) {
  // A corner without texture coordinates gets (0, 0), which the flip below turns into (0, 1).
  const glm::vec2 uv = corner.texcoord_index < 0
                           ? glm::vec2(0)
                           : vectorAt<2>(lists.texcoords, corner.texcoord_index);
  // The file counts picture rows from the bottom.
  return {vectorAt<3>(lists.vertices, corner.vertex_index), {uv.x, 1 - uv.y}};
}

base::Ref<Mesh> readMesh(const tinyobj::attrib_t& lists, const tinyobj::shape_t& shape) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Corners become one vertex when both their position and texture indices match; normals are not
  // looked at. A square cut into two triangles has 6 corners but can yield 4 vertices.
  std::map<std::pair<int, int>, std::uint32_t> known;
  for (const tinyobj::index_t& corner : shape.mesh.indices) {
    const auto [entry, isNew] = known.try_emplace({corner.vertex_index, corner.texcoord_index},
                                                  static_cast<std::uint32_t>(vertices.size()));
    if (isNew) {
      vertices.push_back(readVertex(lists, corner));
    }
    indices.push_back(entry->second);
  }
  auto mesh = base::make<Mesh>(Geometry::fromRightHanded(std::move(vertices), std::move(indices)),
                               base::make<ColorMaterial>());
  mesh->name = shape.name;
  return mesh;
}

Model readModel(const std::string& text) {
  tinyobj::ObjReader parser;
  // The format has no end mark; a last line left open is the one sign of a file cut short.
  if (!text.ends_with('\n') || !parser.ParseFromString(text, "") || parser.GetShapes().empty()) {
    throw base::Error("not a whole OBJ file");
  }
  Model model;
  for (const tinyobj::shape_t& shape : parser.GetShapes()) {
    model.meshes.push_back(readMesh(parser.GetAttrib(), shape));
  }
  return model;
}

} // namespace

Model readObj(std::span<const std::uint8_t> file, const std::string& path) {
  try {
    return readModel({file.begin(), file.end()});
  } catch (const base::Error& error) {
    throw base::FileError(path, error.what());
  }
}

} // namespace scene
