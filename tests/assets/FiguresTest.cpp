/*
 * Checks the model files of the figures for what the game relies on: mesh names, textures,
 * materials, triangle counts and the reach of the hammers. The tests read the files afresh and
 * mostly look meshes up by name. The last one joins the heroine's parts into a small scene and
 * poses it, so it tests the files together with the scene's transforms.
 */
#include "runtime/Files.h"
#include "scene/Model.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using Names = std::vector<std::string>;
using Meshes = std::map<std::string, base::Ref<scene::Mesh>>;

const std::string device = "GOOGLE/NORMAL/";
const std::string heroineFile = "Assets/mlotek/mlotek.awd";
const std::string monkeyFile = "Assets/malpa/monkey/monkey.awd";
const std::string gorillaFile = "Assets/malpa/goryl/goryl.awd";
const std::string rocketFile = "Assets/malpa/rocket/rocket.awd";
const std::string explosionFile = "Assets/malpa/rocket/explosion.awd";
const std::string lightningFile = "Assets/parciples/lightining/lightining.awd";
const std::string bikeFile = "Assets/malpa/dodatki/rower/rower.obj";

std::string hammerFile(int folder) {
  return "Assets/mlotek/mlotki/" + std::to_string(folder) + "/mlotek.awd";
}

// The ending picks the reader: .obj has its own, and any other name, .awd included, is read as
// glTF.
scene::Model read(const std::string& path) {
  const auto reader = path.ends_with(".obj") ? scene::readObj : scene::readGltf;
  return reader(runtime::readBytes(path), path);
}

// If two meshes share a name, the later one replaces the earlier, and triangle counts built on
// this map miss the earlier one.
Meshes meshesOf(const std::string& path) {
  Meshes meshes;
  for (const auto& mesh : read(path).meshes) {
    meshes[mesh->name] = mesh;
  }
  return meshes;
}

// Counts three indices to a triangle. A name in `leftOut` that the file does not hold is passed
// over silently.
std::size_t triangles(const std::string& path, const Names& leftOut = {}) {
  std::size_t count = 0;
  for (const auto& [name, mesh] : meshesOf(path)) {
    if (std::ranges::count(leftOut, name) == 0) {
      count += mesh->geometry->indices().size() / 3;
    }
  }
  return count;
}

TEST(Figures, HoldTheMeshesAndTexturesThatTheGameAsksFor) {
  // Meshes in `withTextureFile` must exist and name a texture file that exists under the device
  // folder; those in `others` need only exist.
  struct Case {
    std::string path;
    Names withTextureFile;
    Names others;
  };
  const Names limbs{"head", "lArm", "rArm", "lLeg", "rLeg"};
  std::vector<Case> cases{
      {heroineFile, {"body"}, {"glowa", "rece", "ogon", "nogi", "mlot"}},
      {monkeyFile, {"body", "kask", "spadochron"}, limbs},
      {gorillaFile, {"body", "kask", "spadochron"}, limbs},
      {rocketFile, {"body"}, {"head", "fire"}},
      {explosionFile, {"body"}, {"ring"}},
      {bikeFile, {}, {"rama", "kola"}},
      {"Assets/boom/boom.awd", {"standard", "forward", "twirl"}, {}},
  };
  for (int folder = 1; folder <= 7; ++folder) {
    cases.push_back({hammerFile(folder), {"mlot"}, {"front", "back"}});
  }

  for (const auto& [path, withTextureFile, others] : cases) {
    SCOPED_TRACE(path);
    const Meshes meshes = meshesOf(path);
    for (const auto& name : withTextureFile) {
      // `at` throws for a missing mesh or a missing path, which fails the test at once.
      EXPECT_TRUE(runtime::fileExists(device + meshes.at(name)->userData.at("materialPath")));
    }
    for (const auto& name : others) {
      EXPECT_TRUE(meshes.contains(name)) << name;
    }
    // The game copies only a part's position.
    for (const auto& [name, mesh] : meshes) {
      EXPECT_EQ(mesh->rotation(), base::Vec3(0)) << name;
      EXPECT_EQ(mesh->scaleX(), 1) << name;
    }
  }
}

TEST(Figures, BringTheMaterialsThatTheGameTakesFromTheFile) {
  EXPECT_TRUE(meshesOf(rocketFile).at("head")->colorMaterial());
  EXPECT_TRUE(meshesOf(explosionFile).at("ring")->colorMaterial());
  EXPECT_TRUE(meshesOf(explosionFile).at("body")->textureMaterial());
  EXPECT_TRUE(read(lightningFile).meshes.back()->colorMaterial());
  // The named material is looked for among the file's materials, whether or not a mesh uses it.
  for (const int folder : {1, 7}) {
    EXPECT_THAT(
        read(hammerFile(folder)).materials,
        testing::Contains(testing::Pointee(testing::Field(&scene::Material::name, "extraMat"))));
  }
  for (const char* path : {"MainMenu/spels/dir/dir.awd", "MainMenu/spels/twirl/twirl.awd"}) {
    const Meshes meshes = meshesOf(device + path);
    const auto material = meshes.at("PlusX")->textureMaterial();
    // Stops here without a texture material, because the next line looks inside it.
    ASSERT_TRUE(material) << path;
    EXPECT_TRUE(material->alphaBlending) << path;
    // Both meshes must have the same material, so the blending checked on one holds for the other.
    EXPECT_EQ(meshes.at("MinusX")->material, material) << path;
  }
}

// Parts that count together are summed, and `leftOut` takes away those that do not. The bike, for
// instance, is added to the monkey without its "spadochron". A sum equal to the limit still
// passes.
TEST(Figures, KeepToTheirTriangleBudgets) {
  for (int folder = 1; folder <= 7; ++folder) {
    EXPECT_LE(triangles(heroineFile) + triangles(hammerFile(folder)), 4000U) << folder;
  }
  EXPECT_LE(triangles(monkeyFile), 1500U);
  EXPECT_LE(triangles(monkeyFile, {"spadochron"}) + triangles(bikeFile), 1500U);
  EXPECT_LE(triangles(gorillaFile, {"kask"}), 1500U);
  EXPECT_LE(triangles(gorillaFile, {"kask", "spadochron"}) + triangles(bikeFile), 1500U);
  EXPECT_LE(triangles(rocketFile), 1500U);
}

TEST(Figures, EveryHammerLandsOnItsMarkerAtFullReach) {
  // The angles about x for the arms and the body at the two ends of a swing.
  struct Swing {
    int folder;
    double armsBack, armsImpact, bodyBack, bodyImpact;
  };
  constexpr Swing swings[] = {
      {1, -40, 30, -45, 45}, {2, -40, 35, -45, 45}, {3, -45, 32, -45, 45}, {4, -50, 32, -45, 45},
      {5, -45, 45, -35, 35}, {6, -46, 35, -45, 37}, {7, -45, 45, -35, 35},
  };
  const Meshes heroine = meshesOf(heroineFile);
  // The chain is root, body, arms, slot, hammer. The arms turn inside the body, so the angles add
  // up: folder 1 goes from -85 to 75.
  const auto root = base::make<scene::Node>();
  const auto body = base::make<scene::Node>();
  const auto arms = base::make<scene::Node>();
  const auto slot = heroine.at("mlot");
  // One unit of the figure becomes ten in the scene, and the distances checked below are scene
  // units.
  root->setScale(10);
  // The joints are where the file puts the "body" and "rece" meshes, so moving either mesh there
  // changes the reach of every hammer.
  body->setPivot(heroine.at("body")->position());
  arms->setPivot(heroine.at("rece")->position());
  root->addChild(body);
  body->addChild(arms);
  arms->addChild(slot);

  for (const Swing& swing : swings) {
    SCOPED_TRACE(swing.folder);
    const Meshes hammer = meshesOf(hammerFile(swing.folder));
    for (const auto& [name, mesh] : hammer) {
      // Earlier hammers stay on the slot. That does not disturb the checks, which look up their
      // parts in this round's `hammer`.
      slot->addChild(mesh);
    }

    arms->setRotationX(swing.armsBack);
    body->setRotationX(swing.bodyBack);
    // At the back of the swing x and z are checked, while the height is left free.
    EXPECT_NEAR(hammer.at("back")->scenePosition().x, 0, 1);
    EXPECT_NEAR(hammer.at("back")->scenePosition().z, -140, 1);

    arms->setRotationX(swing.armsImpact);
    body->setRotationX(swing.bodyImpact);
    const base::Vec3 front = hammer.at("front")->scenePosition();
    EXPECT_LT(glm::distance(front, base::Vec3(0, 0, 140)), 1);

    // Taken after both rotations are set, as it must hold the pose at impact.
    const base::Mat4 toScene = hammer.at("mlot")->sceneTransform();
    // Starts high, so that the first vertex below 1000 replaces it; if none did, the height check
    // would fail.
    base::Vec3 lowest(0, 1000, 0);
    for (const auto& vertex : hammer.at("mlot")->geometry->vertices()) {
      const base::Vec3 point(toScene * glm::dvec4(vertex.position, 1));
      lowest = point.y < lowest.y ? point : lowest;
    }
    // The lowest point of the hammer must touch the ground within 5 units and lie less than 30
    // from the front marker.
    EXPECT_NEAR(lowest.y, 0, 5);
    EXPECT_LT(glm::distance(lowest, front), 30);
  }
}

} // namespace
