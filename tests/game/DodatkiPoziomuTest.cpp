/*
 * Loads a level's scenery from files the fixture builds byte by byte, then checks how meshes are
 * sorted, which materials have fog and when loading is reported. The constructor writes the
 * scenery and a texture, sets the package root and configuration, and calls Init. Nothing arrives
 * until a test calls deliverLoads(): the first delivery brings the scenery, and the textures its
 * props name for themselves follow in later ones.
 */
#include "game/DodatkiPoziomu.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/Constants/Consts.h"
#include "game/OpcjePoziomow.h"
#include "game/Teren.h"
#include "runtime/Files.h"
#include "runtime/Loader.h"
#include "scene/Mesh.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace game {
namespace {

using runtime::Bytes;
using testing::ElementsAre;

// Copies the value's bytes as they lie in memory, so T must be plain data without pointers or
// padding. An array of nine floats adds 36 bytes.
template <class T> void append(Bytes& bytes, const T& value) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
  std::copy_n(first, sizeof(T), std::back_inserter(bytes));
}

/// The scenery of the seventeenth level of the first chapter, made up of meshes whose names test
/// the sorting and of three pictured materials, two of which keep out of the fog. The last two
/// props wear a texture of their own, which arrives after the file.
class SceneryTest : public testing::Test {
protected:
  SceneryTest() {
    std::filesystem::create_directories(package.path / "awdLVL");
    std::filesystem::create_directories(package.path / "GOOGLE/NORMAL");
    // File names count from one: roz 0 and nr 16 below lead to 1_17.
    write("awdLVL/1_17.awd", sceneryFile());
    write("GOOGLE/NORMAL/own.atf", ownTexture());
    runtime::setPackageRoot(package.path);
    DeviceConfig::ApplyConfig("android_smartphone_config");
    teren->roz = 0;
    teren->nr = 16;
    // The callback does not keep the fixture alive; it may use this because the loader is a member
    // of the same fixture.
    loader->Init(*teren, base::Callback<>::unowned([this] { ++reports; }));
  }

  /// The names of the meshes among the props that stand still, or among those that spin.
  std::vector<std::string> names(bool spinning) const {
    // The terrain's first child holds the still props, and the first child of that node holds the
    // spinning ones.
    const scene::Node& still = *teren->children().at(0);
    std::vector<std::string> found;
    for (const auto& child : (spinning ? *still.children().at(0) : still).children()) {
      // The node of spinning props is itself among the still node's children; the cast leaves it
      // out because it is not a mesh.
      if (const auto* mesh = dynamic_cast<const scene::Mesh*>(child.get())) {
        found.push_back(mesh->name);
      }
    }
    return found;
  }

  // Looks among the still props first, then the spinning ones. The reference belongs to the scene,
  // so it is good only while the mesh stays there.
  const scene::Mesh& mesh(const std::string& name) const {
    const scene::Node& still = *teren->children().at(0);
    for (const scene::Node* parent :
         std::array<const scene::Node*, 2>{&still, still.children().at(0).get()}) {
      for (const auto& child : parent->children()) {
        if (child->name == name) {
          return dynamic_cast<const scene::Mesh&>(*child);
        }
      }
    }
    throw std::runtime_error("no mesh called " + name);
  }

  TempFolder package;
  base::Ref<Teren> teren = base::make<Teren>();
  base::Ref<DodatkiPoziomu> loader = OpcjePoziomow::Get(0, 16);
  int reports = 0;

private:
  void write(const char* path, const Bytes& bytes) const {
    std::ofstream(package.path / path, std::ios::binary) << std::string(bytes.begin(), bytes.end());
  }

  // Builds a binary glTF file, whatever its extension says: a header, a JSON chunk and a binary
  // chunk. The binary part is made first because the JSON has to state its size and that of the
  // picture inside it.
  Bytes sceneryFile() const {
    const auto picture = package.path / "picture.png";
    runtime::Bitmap(1, 1, runtime::Pixel::opaque(0x808080)).savePng(picture);
    Bytes binary;
    // A triangle one unit across, and one three units across.
    append(binary, std::array<float, 9>{0, 0, 0, 1, 0, 0, 0, 0, 1});
    append(binary, std::array<float, 9>{0, 0, 0, 3, 0, 0, 0, 0, 3});
    const Bytes png = runtime::readDiskFile(picture);
    binary.insert(binary.end(), png.begin(), png.end());
    // Chunks must be a multiple of four bytes long. A length of 142 becomes 145 / 4 * 4 = 144, and
    // 144 stays as it is.
    binary.resize((binary.size() + 3) / 4 * 4);

    const std::string pictured = R"("pbrMetallicRoughness":{"baseColorTexture":{"index":0}})";
    // Meshes 0 and 1 are the small and the large triangle in the Props material; meshes 2 and 3
    // are the small one in SunRay and CaveMat. Only the last two nodes name a texture of their
    // own, which the loader looks up in the configuration's folder.
    std::string json = R"({"asset":{"version":"2.0"},
      "nodes":[{"name":"teren","mesh":0},{"name":"teren2","mesh":1},{"name":"myxrot","mesh":0},
               {"name":"xrotzrot","mesh":0},{"name":"zrot1","mesh":0},{"name":"yrot1","mesh":0},
               {"name":"ray","mesh":2},{"name":"cave","mesh":3},
               {"name":"SunRay","mesh":2,"extras":{"materialPath":"own.atf"}},
               {"name":"CaveMat","mesh":3,"extras":{"materialPath":"own.atf"}}],
      "meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":2}]},
                {"primitives":[{"attributes":{"POSITION":1},"material":2}]},
                {"primitives":[{"attributes":{"POSITION":0},"material":0}]},
                {"primitives":[{"attributes":{"POSITION":0},"material":1}]}],
      "materials":[{"name":"SunRay",)" +
                       pictured + R"(},{"name":"CaveMat",)" + pictured + R"(},{"name":"Props",)" +
                       pictured + R"(}],
      "images":[{"bufferView":2,"mimeType":"image/png"}],"textures":[{"source":0}],
      "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                   {"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"}],
      "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":36},
                     {"buffer":0,"byteOffset":72,"byteLength":)" +
                       std::to_string(png.size()) + R"(}],
      "buffers":[{"byteLength":)" +
                       std::to_string(binary.size()) + "}]}";
    // The JSON is padded with spaces, which a parser skips; zero bytes would not be valid JSON.
    // Its length is taken only after this.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto jsonLength = static_cast<std::uint32_t>(json.size());
    const auto binaryLength = static_cast<std::uint32_t>(binary.size());
    Bytes file;
    // The total counts 20 bytes written here and 8 for the second chunk's heading, which makes the
    // 28, plus both chunks.
    append(file, std::array<std::uint32_t, 5>{0x46546C67, 2, 28 + jsonLength + binaryLength,
                                              jsonLength, 0x4E4F534A});
    std::ranges::copy(json, std::back_inserter(file));
    append(file, std::array<std::uint32_t, 2>{binaryLength, 0x004E4942});
    std::ranges::copy(binary, std::back_inserter(file));
    return file;
  }

  /// A compressed texture of one grey block.
  static Bytes ownTexture() {
    // A DDS file has 128 bytes of signature and header before its pixels. Fields not set here stay
    // zero.
    Bytes file(128);
    std::memcpy(file.data(), "DDS ", 4);
    const std::uint32_t side = 4;
    const std::uint32_t levels = 1;
    std::memcpy(&file[12], &side, 4);
    std::memcpy(&file[16], &side, 4);
    std::memcpy(&file[28], &levels, 4);
    std::memcpy(&file[84], "DXT1", 4);
    // One DXT1 block takes 8 bytes and covers 4 by 4 pixels, hence the side of 4. The four bytes
    // not listed are zero.
    append(file, std::array<std::uint8_t, 8>{0x10, 0x84, 0x10, 0x84});
    return file;
  }
};

TEST_F(SceneryTest, SortsItsMeshesByHowTheirNamesBegin) {
  runtime::deliverLoads();
  // Only the start of a name counts: "myxrot" stands still, and "xrotzrot" spins about x alone.
  // Within each group the order of the file is kept.
  EXPECT_THAT(names(false),
              ElementsAre("teren", "teren2", "myxrot", "ray", "cave", "SunRay", "CaveMat"));
  EXPECT_THAT(names(true), ElementsAre("xrotzrot", "zrot1", "yrot1"));
  const auto namesOf = [](const std::vector<base::Ref<scene::Mesh>>& list) {
    std::vector<std::string> found;
    for (const auto& mesh : list) {
      found.push_back(mesh->name);
    }
    return found;
  };
  EXPECT_THAT(namesOf(teren->xRotList), ElementsAre("xrotzrot"));
  EXPECT_THAT(namesOf(teren->zRotList), ElementsAre("zrot1"));
  EXPECT_THAT(namesOf(teren->yRotList), ElementsAre("yrot1"));
  // The ground is the small triangle, not the large one of "teren2".
  EXPECT_DOUBLE_EQ(teren->maxXBound(), Consts::TEREN_SCALE / 2);
}

TEST_F(SceneryTest, KeepsSunRaysAndCaveWallsOutOfTheFogButNotTexturesOfTheirOwn) {
  runtime::deliverLoads();
  EXPECT_FALSE(mesh("ray").material->fog);
  EXPECT_FALSE(mesh("cave").material->fog);
  EXPECT_TRUE(mesh("myxrot").material->fog);
  // The second delivery brings the props' own textures. Until then SunRay and CaveMat wear the
  // same file materials as ray and cave.
  runtime::deliverLoads();
  EXPECT_TRUE(mesh("SunRay").material->fog);
  EXPECT_TRUE(mesh("CaveMat").material->fog);
}

TEST_F(SceneryTest, ReportsOnceWhenItsLastOwnTextureHasArrived) {
  runtime::deliverLoads(1);
  EXPECT_EQ(reports, 0) << "two textures are still to come";
  runtime::deliverLoads(1);
  EXPECT_EQ(reports, 0) << "one texture is still to come";
  runtime::deliverLoads(1);
  EXPECT_EQ(reports, 1);
  runtime::deliverLoads();
  // With nothing left to deliver, the report must not be repeated.
  EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace game
