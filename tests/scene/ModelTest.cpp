/*
 * Checks that glTF and OBJ files become models in the game's mirrored space, and that the asset
 * library hands such models over. Two helpers build small sound files in memory, which the tests
 * read whole, cut short or garble. A reader must either return a model or throw a FileError
 * containing the name it was given. The library test loads from a real folder, and nothing arrives
 * until deliverLoads is called.
 */
#include "base/Error.h"
#include "scene/AssetLibrary.h"
#include "support/Vectors.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using runtime::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T> void append(Bytes& bytes, const T& value) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
  std::copy_n(first, sizeof(T), std::back_inserter(bytes));
}

/// One triangle, moved and turned a quarter about y, and two colour materials.
Bytes gltfFile() {
  std::string json = R"({"asset":{"version":"2.0"},
    "nodes":[{"name":"body","mesh":0,"translation":[1,2,3],"rotation":[0,0.7071068,0,0.7071068],
              "extras":{"materialPath":"skin.atf"}}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2,"material":0}]}],
    "materials":[{"name":"bolt","doubleSided":true,"extras":{"blendMode":"add"},
                  "pbrMetallicRoughness":{"baseColorFactor":[1,0.2158605,0,0.5]}},{"name":"spare"}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC2"},
                 {"bufferView":0,"byteOffset":60,"componentType":5121,"count":3,"type":"SCALAR"}],
    "bufferViews":[{"buffer":0,"byteLength":64}],"buffers":[{"byteLength":64}]})";
  // Chunks in a binary glTF must be multiples of 4 bytes long, and JSON is padded with spaces: 701
  // becomes 704.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto length = static_cast<std::uint32_t>(json.size());
  Bytes file;
  // 92 is the 12-byte file header, two 8-byte chunk headers and 64 bytes of binary data.
  append(file, std::array<std::uint32_t, 5>{0x46546C67, 2, length + 92, length, 0x4E4F534A});
  std::ranges::copy(json, std::back_inserter(file));
  append(file, std::array<std::uint32_t, 2>{64, 0x004E4942});
  // Nine floats of positions fill bytes 0 to 35 and six of texture coordinates 36 to 59, matching
  // the accessor offsets. Three indices and a padding byte complete the 64.
  append(file, std::array<float, 15>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0.25});
  append(file, std::array<std::uint8_t, 4>{0, 1, 2, 0});
  return file;
}

Bytes objFile() {
  const std::string text = "o rama\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0.25\n"
                           "f 1/1 2/1 3/1 4/1\no kola\nf 1/1 2/1 3/1\n";
  return {text.begin(), text.end()};
}

TEST(Model, GltfIsMirroredIntoTheGamesSpace) {
  const scene::Model model = scene::readGltf(gltfFile(), "a.awd");
  ASSERT_EQ(model.meshes.size(), 1U);
  const scene::Mesh& mesh = *model.meshes[0];
  EXPECT_EQ(mesh.name, "body");
  EXPECT_EQ(mesh.userData.at("materialPath"), "skin.atf");
  // Mirroring negates x, so 1 becomes -1 and the quarter turn about y changes sign. It also flips
  // the winding, which is why the indices 0, 1, 2 come back as 0, 2, 1.
  EXPECT_THAT(mesh.position(), IsAt(-1, 2, 3));
  EXPECT_THAT(mesh.rotation(), IsAt(0, -90, 0));
  EXPECT_THAT(mesh.geometry->vertices()[1].position, IsAt(-1, 0, 0));
  EXPECT_EQ(mesh.geometry->vertices()[2].uv.y, 0.25F);
  EXPECT_THAT(mesh.geometry->indices(), ElementsAre(0, 2, 1));

  ASSERT_EQ(model.materials.size(), 2U);
  // Colour factors in glTF are linear: 0.2158605 is 0x80 in sRGB, while alpha 0.5 isn't converted.
  EXPECT_EQ(mesh.colorMaterial()->color, 0xFF8000U);
  EXPECT_EQ(mesh.material->alpha(), 0.5);
  EXPECT_EQ(mesh.material->blendMode, scene::BlendMode::Add);
  EXPECT_TRUE(mesh.material->bothSides);
  EXPECT_EQ(model.materials[1]->name, "spare");
}

TEST(Model, ObjGivesAMeshPerObject) {
  const scene::Model model = scene::readObj(objFile(), "a.obj");
  ASSERT_EQ(model.meshes.size(), 2U);
  EXPECT_EQ(model.meshes[0]->geometry->vertices().size(), 4U);
  // The four-cornered face is split into two triangles, hence six indices.
  EXPECT_EQ(model.meshes[0]->geometry->indices().size(), 6U);
  const scene::Mesh& wheels = *model.meshes[1];
  EXPECT_EQ(wheels.name, "kola");
  EXPECT_THAT(wheels.geometry->vertices()[1].position, IsAt(-1, 0, 0));
  // OBJ counts v from the bottom, so 0.25 becomes 1 - 0.25 = 0.75, whereas the glTF reader keeps
  // its 0.25.
  EXPECT_EQ(wheels.geometry->vertices()[0].uv.y, 0.75F);
  EXPECT_THAT(wheels.geometry->indices(), ElementsAre(0, 2, 1));
}

TEST(Model, FilesCutShortAreNamed) {
  const Bytes gltf = gltfFile();
  for (std::size_t length = 0; length < gltf.size(); ++length) {
    EXPECT_THAT([&] { scene::readGltf(Bytes(gltf.data(), gltf.data() + length), "cut.awd"); },
                ThrowsMessage<base::FileError>(HasSubstr("cut.awd")));
  }
  // The cases are an empty file, a vertex without a face, a last line without its newline, and a
  // face naming vertices that don't exist.
  for (const std::string text : {"", "v 0 0 0\n", "v 0 0 0\nf 1 1 1", "v 0 0 0\nf 1 2 3\n"}) {
    EXPECT_THAT([&] { scene::readObj(Bytes(text.begin(), text.end()), "cut.obj"); },
                ThrowsMessage<base::FileError>(HasSubstr("cut.obj")));
  }
}

TEST(Model, GarbledFilesAreReadOrNamedButNeverCrash) {
  // A fixed seed repeats the same damage in every run. An exception other than FileError escapes
  // the loop and fails the test.
  std::mt19937 random(1);
  const std::string junk = "0123456789-e.\xFF";
  for (const auto& [sound, read] :
       {std::pair(gltfFile(), &scene::readGltf), std::pair(objFile(), &scene::readObj)}) {
    for (int round = 0; round < 3000; ++round) {
      Bytes file = sound;
      file[random() % file.size()] = static_cast<std::uint8_t>(junk[random() % junk.size()]);
      try {
        read(file, "garbled");
      } catch (const base::FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("garbled"));
      }
    }
  }
}

TEST(AssetLibrary, DeliversLaterAndForgetsARemovedNamespace) {
  const auto folder = std::filesystem::path(testing::TempDir()) /
                      ("quorvex-models-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  const Bytes file = gltfFile();
  std::ofstream(folder / "a.awd", std::ios::binary) << std::string(file.begin(), file.end());
  runtime::setPackageRoot(folder);

  std::vector<std::string> log;
  base::Object receiver;
  scene::Node parent;
  auto& library = scene::AssetLibrary::instance();
  for (const char* nameSpace : {"kept", "cancelled"}) {
    library.load("/a.awd", nameSpace,
                 {&receiver,
                  [&](const scene::Asset& asset) {
                    log.push_back(asset.mesh ? asset.mesh->name : asset.material->name);
                    if (asset.mesh) {
                      parent.addChild(asset.mesh);
                    }
                  }},
                 {&receiver, [&] { log.emplace_back("parsed"); }});
  }
  // Removing the namespace before delivery must drop its load entirely, "parsed" included, so the
  // log below holds one set of names.
  library.removeNamespace("cancelled");
  EXPECT_TRUE(log.empty());
  runtime::deliverLoads();
  EXPECT_THAT(log, ElementsAre("bolt", "spare", "body", "parsed"));

  // A weak reference shows whether removal really destroys the mesh, even though it was added as a
  // child of another node.
  const base::Weak<scene::Node> mesh = parent.children().at(0);
  library.removeNamespace("kept");
  EXPECT_FALSE(mesh);
  std::filesystem::remove_all(folder);
}

} // namespace
