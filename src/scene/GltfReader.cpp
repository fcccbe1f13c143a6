/*
 * Turns a binary glTF file into materials and meshes in the left-handed space used here. The chunk
 * lengths are checked first, then the parser fills a document, and Reader converts its materials
 * and after them its mesh nodes. Indices and byte ranges taken from the document pass through
 * lookUp and slice, which throw instead of reading outside their data. Failures leave readGltf as
 * errors that name the file.
 */
#include "scene/Model.h"

#include "base/Error.h"
#include "gpu/Texture.h"
#include "runtime/Bitmap.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>
#include <utility>

namespace scene {
namespace {

using Bytes = std::span<const std::uint8_t>;

void require(bool sound, const char* complaint) {
  if (!sound) {
    throw base::Error(complaint);
  }
}

// An index of -1, which the parser uses for an absent reference, is refused too, so callers test
// optional references before they come here.
template <class T> const T& lookUp(const std::vector<T>& list, int index) {
  require(index >= 0 && std::cmp_less(index, list.size()), "it refers to a part that it lacks");
  return list[static_cast<std::size_t>(index)];
}

// The length is compared with what remains after the offset, because offset + length could wrap
// around. With 100 bytes, an offset of 90 and a length of 20 fail, since only 10 remain.
Bytes slice(Bytes bytes, std::size_t offset, std::size_t length) {
  require(offset <= bytes.size() && length <= bytes.size() - offset, "its data is cut short");
  return bytes.subspan(offset, length);
}

/// The parser trusts the chunk lengths further than it should.
void checkChunks(Bytes file) {
  constexpr std::size_t fileHeader = 12;
  constexpr std::size_t chunkHeader = 8;
  // Steps from chunk to chunk: one at offset 12 with 100 bytes of contents puts the next at 12 + 8
  // + 100 = 120. A file of 12 bytes or fewer skips the loop and is left to the parser.
  for (std::size_t offset = fileHeader; offset < file.size();) {
    std::uint32_t length = 0;
    std::memcpy(&length, slice(file, offset, chunkHeader).data(), sizeof(length));
    offset += chunkHeader + slice(file, offset + chunkHeader, length).size();
  }
}

tinygltf::Model parse(Bytes file) {
  checkChunks(file);
  tinygltf::TinyGLTF parser;
  // Pictures are decoded later, once it is known that they lie inside the file.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::Model document;
  std::string errors;
  std::string warnings;
  if (!parser.LoadBinaryFromMemory(&document, &errors, &warnings, file.data(),
                                   static_cast<unsigned>(file.size()))) {
    // Only the first line of the parser's message is kept; without a line break, substr takes it
    // whole.
    throw base::Error("not a model file: " + errors.substr(0, errors.find('\n')));
  }
  return document;
}

// Values that are not strings are skipped, and extras that are not an object have no keys, so the
// result is then empty.
std::map<std::string, std::string, std::less<>> textsOf(const tinygltf::Value& extras) {
  std::map<std::string, std::string, std::less<>> texts;
  for (const std::string& key : extras.Keys()) {
    if (const tinygltf::Value& value = extras.Get(key); value.IsString()) {
      texts[key] = value.Get<std::string>();
    }
  }
  return texts;
}

// glTF stores colour factors as linear light, while Color holds sRGB bytes. A linear 0.5 becomes
// about 0.735, which rounds to 188.
Color toColor(const base::Vec3& linear) {
  const glm::uvec3 bytes(glm::round(glm::convertLinearToSRGB(linear) * 255.0));
  return bytes.r << 16U | bytes.g << 8U | bytes.b;
}

/// A node's transform in the game's left-handed space.
base::Mat4 transformOf(const tinygltf::Node& node) {
  // A node has either a matrix or separate parts. The parts are multiplied as translation,
  // rotation, scale, so a vertex is scaled first and moved last.
  base::Mat4 transform =
      node.matrix.size() == 16 ? glm::make_mat4(node.matrix.data()) : base::Mat4(1);
  if (node.translation.size() == 3) {
    transform = glm::translate(transform, glm::make_vec3(node.translation.data()));
  }
  if (const std::vector<double>& q = node.rotation; q.size() == 4) {
    // The file stores a quaternion as x, y, z, w, but this constructor takes w first.
    transform *= glm::mat4_cast(glm::normalize(glm::dquat(q[3], q[0], q[1], q[2])));
  }
  if (node.scale.size() == 3) {
    transform = glm::scale(transform, glm::make_vec3(node.scale.data()));
  }
  // The vertices have had their x negated, so the transform must undo that, act, and negate again.
  // A move by (3, 0, 0) becomes (-3, 0, 0) and a turn about y changes direction, while scaling
  // stays as it was.
  const base::Mat4 mirror = glm::scale(base::Mat4(1), {-1, 1, 1});
  return mirror * transform * mirror;
}

class Reader {
public:
  // The parsed document has its own copy of the buffers, so the file's bytes are needed only
  // during construction.
  Reader(Bytes file, std::string path) : _document(parse(file)), _path(std::move(path)) {}

  Model read() {
    // Materials come first because readMesh finds them in _model.materials by their index in the
    // file.
    for (const tinygltf::Material& material : _document.materials) {
      _model.materials.push_back(readMaterial(material));
    }
    for (const tinygltf::Node& node : _document.nodes) {
      // Two nodes that show the same mesh give two meshes, each with a geometry of its own. A mesh
      // takes just its own node's transform.
      if (node.mesh >= 0) {
        _model.meshes.push_back(readMesh(node));
      }
    }
    // The move empties the member, so a reader can be read only once.
    return std::move(_model);
  }

private:
  Bytes bytesOf(const tinygltf::BufferView& view) const {
    return slice(lookUp(_document.buffers, view.buffer).data, view.byteOffset, view.byteLength);
  }

  template <class T> std::vector<T> elementsOf(const tinygltf::Accessor& accessor) const {
    const tinygltf::BufferView& view = lookUp(_document.bufferViews, accessor.bufferView);
    const Bytes bytes = bytesOf(view);
    // Checked before the allocation: an element takes at least one byte, so a larger count must be
    // false and could demand a huge vector.
    require(accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size(),
            "its data is cut short");
    // A stride of 0 means that the elements are tightly packed. With a stride of 32, a three-float
    // position uses 12 bytes and the other 20 are stepped over.
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : sizeof(T);
    std::vector<T> elements(accessor.count);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Bytes element = slice(bytes, accessor.byteOffset + i * stride, sizeof(T));
      std::memcpy(&elements[i], element.data(), sizeof(T));
    }
    return elements;
  }

  /// Empty when the primitive has no such attribute.
  template <class Vector>
  std::vector<Vector> attributeOf(const tinygltf::Primitive& primitive, const char* name) const {
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) {
      return {};
    }
    const tinygltf::Accessor& accessor = lookUp(_document.accessors, attribute->second);
    require(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT &&
                tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) ==
                    Vector::length(),
            "its vertices are of an unknown form");
    return elementsOf<Vector>(accessor);
  }

  std::vector<std::uint32_t> indicesOf(const tinygltf::Accessor& accessor) const {
    const auto widen = [](const auto& narrow) {
      return std::vector<std::uint32_t>(narrow.begin(), narrow.end());
    };
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return widen(elementsOf<std::uint8_t>(accessor));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return widen(elementsOf<std::uint16_t>(accessor));
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return elementsOf<std::uint32_t>(accessor);
    default:
      throw base::Error("its indices are of an unknown form");
    }
  }

  base::Ref<Geometry> readGeometry(const tinygltf::Primitive& primitive) const {
    const auto positions = attributeOf<glm::vec3>(primitive, "POSITION");
    auto uvs = attributeOf<glm::vec2>(primitive, "TEXCOORD_0");
    require(!positions.empty() && primitive.mode == TINYGLTF_MODE_TRIANGLES,
            "a mesh has no triangles");
    // Missing texture coordinates become (0, 0) and surplus ones are dropped, so that both lists
    // can be walked with one index.
    uvs.resize(positions.size());

    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      vertices[i] = {positions[i], uvs[i]};
    }
    std::vector<std::uint32_t> indices(vertices.size());
    if (primitive.indices >= 0) {
      indices = indicesOf(lookUp(_document.accessors, primitive.indices));
    } else {
      // Without indices, the vertices are used in order, three to a triangle. Geometry's
      // constructor refuses a count that three does not divide.
      std::iota(indices.begin(), indices.end(), 0U);
    }
    return Geometry::fromRightHanded(std::move(vertices), std::move(indices));
  }

  base::Ref<Mesh> readMesh(const tinygltf::Node& node) const {
    const tinygltf::Mesh& source = lookUp(_document.meshes, node.mesh);
    require(source.primitives.size() == 1, "a mesh must have exactly one material");
    const tinygltf::Primitive& primitive = source.primitives.front();

    auto mesh = base::make<Mesh>(readGeometry(primitive));
    mesh->material = primitive.material >= 0 ? lookUp(_model.materials, primitive.material)
                                             : base::make<ColorMaterial>();
    // The geometry was made for this mesh alone, so the flag affects no other. Without a material
    // in the file there is no promise about the backs, and it stays false.
    mesh->geometry->solid = primitive.material >= 0 && !mesh->material->bothSides;
    mesh->name = node.name;
    mesh->userData = textsOf(node.extras);
    mesh->setTransform(transformOf(node));
    return mesh;
  }

  // Pictures are kept by image index, so materials that use the same image share one texture and
  // it is decoded once. An image that is not stored in a buffer view is refused by lookUp.
  base::Ref<gpu::Texture> picture(int image) {
    base::Ref<gpu::Texture>& texture = _pictures[image];
    if (!texture) {
      const int view = lookUp(_document.images, image).bufferView;
      const Bytes file = bytesOf(lookUp(_document.bufferViews, view));
      texture = gpu::Texture::fromBitmap(runtime::Bitmap::decode(file, _path));
    }
    return texture;
  }

  base::Ref<Material> readTextureMaterial(const tinygltf::Material& source, int textureIndex) {
    const tinygltf::Texture& texture = lookUp(_document.textures, textureIndex);
    auto material = base::make<TextureMaterial>(picture(texture.source));
    // A texture without a sampler repeats, as glTF prescribes. The horizontal wrap mode decides
    // for both directions, and mirrored repeat counts as plain repeat.
    material->repeat = texture.sampler < 0 || lookUp(_document.samplers, texture.sampler).wrapS !=
                                                  TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    material->alphaBlending = source.alphaMode == "BLEND";
    // The cutoff has a meaning only in MASK mode; 0 elsewhere discards nothing, since no alpha
    // lies below it.
    material->setAlphaThreshold(source.alphaMode == "MASK" ? source.alphaCutoff : 0);
    return material;
  }

  base::Ref<Material> readMaterial(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& look = source.pbrMetallicRoughness;
    require(look.baseColorFactor.size() == 4, "a material has no colour");
    const glm::dvec4 color = glm::make_vec4(look.baseColorFactor.data());
    const int texture = look.baseColorTexture.index;

    // With a texture, only the alpha of the base colour is used; its red, green and blue count
    // only for a plain colour.
    base::Ref<Material> material = texture >= 0 ? readTextureMaterial(source, texture)
                                                : base::make<ColorMaterial>(toColor(color));
    material->name = source.name;
    material->setAlpha(color.a);
    material->bothSides = source.doubleSided;
    if (textsOf(source.extras)["blendMode"] == "add") {
      material->blendMode = BlendMode::Add;
    }
    return material;
  }

  tinygltf::Model _document;
  std::string _path;
  std::map<int, base::Ref<gpu::Texture>> _pictures;
  Model _model;
};

} // namespace

Model readGltf(Bytes file, const std::string& path) {
  // Parsing happens in Reader's constructor, so it must be inside the try as well. A FileError
  // already names its file and passes unchanged, so its handler has to come first.
  try {
    return Reader(file, path).read();
  } catch (const base::FileError&) {
    throw;
  } catch (const std::exception& error) {
    throw base::FileError(path, error.what());
  }
}

} // namespace scene
