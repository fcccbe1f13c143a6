#include "game/AssetsPackage/TerenyMaterials.h"
#include "game/Teren.h"
#include "game/Ustawienia/UstawieniaPoziomow/LevelFile.h"
#include "gpu/CompressedImage.h"
#include "runtime/Files.h"
#include "scene/Model.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace {

constexpr int levelCount = 17;
constexpr double sceneryScale = 400;
constexpr double fieldBound = 1000;
constexpr double terrainBound = 2000;
constexpr double skyDistance = 2400;

double offCentre(const base::Vec3& point) {
  return std::max(std::abs(point.x), std::abs(point.z));
}

/// The corners of a mesh's triangles and points inside them, in world units.
std::vector<base::Vec3> surfacePoints(const scene::Mesh& mesh) {
  const auto& indices = mesh.geometry->indices();
  const auto corner = [&](std::size_t index) {
    const base::Vec3 local = mesh.geometry->vertices()[indices[index]].position;
    return (local + mesh.position()) * sceneryScale;
  };
  std::vector<base::Vec3> points;
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const base::Vec3 a = corner(first), b = corner(first + 1), c = corner(first + 2);
    points.insert(points.end(), {a, b, c, (a + b + c) / 3.0, (a + b) / 2.0, (b + c) / 2.0});
  }
  return points;
}

double distanceToLeg(glm::dvec2 point, glm::dvec2 from, glm::dvec2 to) {
  const glm::dvec2 leg = to - from;
  const double along = glm::dot(point - from, leg) / std::max(glm::dot(leg, leg), 1.0);
  return glm::distance(point, from + leg * std::clamp(along, 0.0, 1.0));
}

/// Calls `leg` with each thief's record of a level, at every time of day, and each stretch of
/// ground that it walks straight along, from one point of its path to the next; a parachutist's
/// first stretch is in the air. Stops at a test's first fatal failure.
template <typename Leg> void forEachLeg(int level, Leg&& leg) {
  const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
  const glm::dvec2 toWorld(8, -8);
  for (const auto& record : game::readLevelFile("levels/level" + number + ".json")) {
    const bool firstLegInAir = record.TypChodzenia == game::MonkeyMoveTypes::LATANIE;
    for (std::size_t to = firstLegInAir ? 2 : 1; to < record.path.size(); ++to) {
      leg(record, record.path[to - 1] * toWorld, record.path[to] * toWorld);
      if (testing::Test::HasFatalFailure()) {
        return;
      }
    }
  }
}

/// A level, counted from 1, loaded by the game, beside the meshes of its baked scenery file.
class LoadedLevel : public GameTest {
protected:
  void load(int level, game::TimeOfDay pora) {
    const std::string path = "awdLVL/1_" + std::to_string(level) + ".awd";
    meshes = scene::readGltf(runtime::readBytes(path), path).meshes;
    play(level - 1, pora);
    teren = game::Teren::ActiveTeren.lock();
    ASSERT_TRUE(teren);

    ASSERT_EQ(std::ranges::count(meshes, "teren", &scene::Mesh::name), 1);
    ground = *std::ranges::find(meshes, "teren", &scene::Mesh::name);
  }

  std::vector<base::Ref<scene::Mesh>> meshes;
  base::Ref<scene::Mesh> ground;
  base::Ref<game::Teren> teren;
};

/// Each level at night, which every level offers.
class Place : public LoadedLevel, public testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(load(GetParam(), game::TimeOfDay::NIGHT));
    for (const auto& mesh : meshes) {
      if (mesh != ground) {
        std::ranges::copy(surfacePoints(*mesh), std::back_inserter(props));
      }
    }
  }

  double aboveGround(const base::Vec3& point) const {
    return point.y - teren->getHeightAt(point.x, point.z);
  }

  std::vector<base::Vec3> props;
};

TEST_P(Place, IsBuiltAsTheGameExpectsAndWithinItsBudget) {
  std::size_t triangles = 0;
  for (const auto& mesh : meshes) {
    triangles += mesh->geometry->indices().size() / 3;
    EXPECT_EQ(mesh->rotation(), base::Vec3(0)) << mesh->name;
    EXPECT_TRUE(mesh == ground || mesh->textureMaterial()) << mesh->name;
    EXPECT_FALSE(mesh->userData.contains("materialPath")) << mesh->name;
  }
  EXPECT_LE(triangles, GetParam() == levelCount ? 10'000U : 20'000U);
  EXPECT_LE(meshes.size(), 16U);

  const scene::Bounds& bounds = ground->geometry->bounds();
  EXPECT_EQ(ground->position(), base::Vec3(0));
  EXPECT_NEAR(offCentre(bounds.centre()), 0, 1e-6);
  // Ground that stopped short of the sky's walls would show a gap.
  EXPECT_GT(std::min(bounds.max.x, bounds.max.z) * sceneryScale, skyDistance);

  for (const auto& path : {teren->material, teren->dayMusicPath, teren->nightMusicPath}) {
    EXPECT_TRUE(runtime::fileExists(path)) << path;
  }
}

TEST_P(Place, LetsNobodyFloatOrSink) {
  double worstInField = 0;
  double worstBeyond = 0;
  for (const auto& point : surfacePoints(*ground)) {
    if (offCentre(point) <= terrainBound) {
      double& worst = offCentre(point) <= fieldBound ? worstInField : worstBeyond;
      worst = std::max(worst, std::abs(aboveGround(point)));
    }
  }
  EXPECT_LT(worstInField, 3);
  EXPECT_LT(worstBeyond, 7);
}

/// How far a thief reaches to either side of its way between two heights above the ground.
struct Reach {
  double from, to, halfWidth;
};

/// Grass may stand beside a thief's feet but not under them; anything higher than the grass keeps
/// out of its reach. A gorilla's arms hang wide and low; a rider sits on a bike; a rocket flies.
std::vector<Reach> reachOf(const game::MalpaSettings& record) {
  constexpr double grass = 36;
  if (record.MeshType == game::MonkeyMeshTypes::ROCKET) {
    return {{34, 124, 26}};
  }
  if (record.MeshType == game::MonkeyMeshTypes::GORILA) {
    return {{8, grass, 34}, {grass, 122, 74}, {122, 160, 38}};
  }
  if (record.TypChodzenia == game::MonkeyMoveTypes::JAZDA) {
    return {{8, grass, 22}, {grass, 100, 26}};
  }
  return {{8, grass, 10}, {grass, 82, 25}};
}

TEST_P(Place, KeepsItsPropsOutOfTheWayOfEnemiesAndCamera) {
  std::vector<glm::dvec3> obstacles;
  for (const auto& point : props) {
    const double height = aboveGround(point);
    const double distance = std::hypot(point.x, point.z);
    if (distance < teren->camDistance()) {
      ASSERT_LT(height, 16 + distance / 10) << "under the camera at " << point.x << ", " << point.z;
    }
    if (offCentre(point) < terrainBound) {
      obstacles.emplace_back(point.x, height, point.z);
    }
  }

  forEachLeg(GetParam(), [&](const game::MalpaSettings& record, glm::dvec2 from, glm::dvec2 end) {
    const auto reach = reachOf(record);
    const auto blocker = std::ranges::find_if(obstacles, [&](const glm::dvec3& obstacle) {
      const double aside = distanceToLeg({obstacle.x, obstacle.z}, from, end);
      return std::ranges::any_of(reach, [&](const Reach& band) {
        return obstacle.y >= band.from && obstacle.y < band.to && aside < band.halfWidth;
      });
    });
    ASSERT_EQ(blocker, obstacles.end())
        << "in the way of a thief of kind " << static_cast<int>(record.MeshType)
        << " at time of day " << static_cast<int>(record.pora) << ", at " << blocker->x << ", "
        << blocker->z << ", " << blocker->y << " above the ground";
  });
}

INSTANTIATE_TEST_SUITE_P(All, Place, testing::Range(1, levelCount + 1));

/// The full-size picture of a baked texture, four bytes a pixel.
struct Pixels {
  std::vector<std::uint8_t> bytes;
  std::size_t width = 0, height = 0;

  const std::uint8_t* at(std::size_t row, std::size_t column) const {
    return &bytes.at((row * width + column) * 4);
  }
};

Pixels pixelsOf(const std::string& path) {
  const auto image = gpu::CompressedImage::parse(runtime::readBytes(path), path);
  const auto& level = image.levels[0];
  return {image.unpack(level), static_cast<std::size_t>(level.size.width),
          static_cast<std::size_t>(level.size.height)};
}

/// The mean difference between one wall's right edge and the next one's left edge, out of 255.
double seamBetween(const std::string& leftPath, const std::string& rightPath) {
  const auto left = pixelsOf(leftPath);
  const auto right = pixelsOf(rightPath);
  double total = 0;
  for (std::size_t row = 0; row < left.height; ++row) {
    for (std::size_t band = 0; band < 3; ++band) {
      total += std::abs(left.at(row, left.width - 1)[band] - right.at(row, 0)[band]);
    }
  }
  return total / (3 * static_cast<double>(left.height));
}

using Skies = GameTest;

TEST_F(Skies, JoinAtEveryCorner) {
  game();
  std::set<std::string> folders;
  const auto chapters = game::TerenyMaterials::doMaterials();
  ASSERT_EQ(chapters.at(0).size(), levelCount);
  for (const auto& teren : chapters[0]) {
    folders.insert(teren->skyBox);
  }

  // The walls in the order in which a camera that turns right meets them.
  const std::array day{"front", "right", "back", "left"};
  const std::array night{"front", "rest", "rest", "rest"};
  for (const auto& folder : folders) {
    for (const auto& [time, walls] :
         {std::pair{"/dzien/", day}, {"/wieczor/", day}, {"/noc/", night}}) {
      for (std::size_t wall = 0; wall < walls.size(); ++wall) {
        const std::string left = folder + time + walls[wall] + ".atf";
        EXPECT_LT(seamBetween(left, folder + time + walls[(wall + 1) % 4] + ".atf"), 1.5) << left;
      }
    }
  }
}

/// The shipwreck beach's sea runs out through the wall at -x; there the ground's outermost texels
/// and the wall's pixels where the ground meets it must be of one colour, or its edge shows.
TEST_F(Skies, MeetTheBeachsOpenSeaInItsOwnColour) {
  constexpr int beach = 5;
  play(beach - 1, game::TimeOfDay::MORNING);
  const auto teren = game::Teren::ActiveTeren.lock();
  ASSERT_TRUE(teren);
  const double floor = teren->getHeightAt(0, 0);
  for (double z = -skyDistance; z <= skyDistance; z += 200) {
    ASSERT_NEAR(teren->getHeightAt(-skyDistance, z), floor, 1) << z;
  }
  for (const auto& [ground, wall] : {std::pair{teren->material, "/dzien/back.atf"},
                                     {teren->material, "/wieczor/back.atf"},
                                     {teren->nightMaterial, "/noc/rest.atf"}}) {
    // The range of each colour band down the ground's outermost column of texels.
    const auto texels = pixelsOf(ground);
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (std::size_t row = 0; row < texels.height; ++row) {
      for (std::size_t band = 0; band < 3; ++band) {
        low[band] = std::min<int>(low[band], texels.at(row, 0)[band]);
        high[band] = std::max<int>(high[band], texels.at(row, 0)[band]);
      }
    }
    const auto sky = pixelsOf(teren->skyBox + wall);
    // The walls stand 400 above the centre and reach 2400 above and below their middle.
    const auto seamRow = static_cast<std::size_t>(sky.height * (1 + 400 / skyDistance) / 2);
    for (std::size_t column = 0; column < sky.width; ++column) {
      const auto* pixel = sky.at(seamRow, column);
      for (std::size_t band = 0; band < 3; ++band) {
        EXPECT_LE(pixel[band], high[band] + 6) << wall << " column " << column;
        EXPECT_GE(pixel[band], low[band] - 6) << wall << " column " << column;
      }
    }
  }
}

/// Where the ground's texture shows a point of the world: its mesh stretches the texture so that
/// the centre has most of the texels, evenly within each cell, so u follows x and v follows z.
class GroundTexture {
public:
  GroundTexture(const scene::Mesh& ground, Pixels pixels) : _pixels(std::move(pixels)) {
    for (const auto& vertex : ground.geometry->vertices()) {
      _alongX[vertex.position.x * sceneryScale] = vertex.uv.x;
      _alongZ[vertex.position.z * sceneryScale] = vertex.uv.y;
    }
  }

  const std::uint8_t* at(double x, double z) const {
    const auto texel = [](double share, std::size_t size) {
      return std::min(static_cast<std::size_t>(std::max(share, 0.0) * size), size - 1);
    };
    return _pixels.at(texel(share(_alongZ, z), _pixels.height),
                      texel(share(_alongX, x), _pixels.width));
  }

private:
  /// Between two lines of the mesh the texture runs evenly; beyond the outermost it stops.
  static double share(const std::map<double, double>& lines, double world) {
    const auto above = lines.upper_bound(world);
    if (above == lines.begin()) {
      return above->second;
    }
    if (above == lines.end()) {
      return std::prev(above)->second;
    }
    const auto below = std::prev(above);
    return below->second +
           (above->second - below->second) * (world - below->first) / (above->first - below->first);
  }

  Pixels _pixels;
  std::map<double, double> _alongX, _alongZ;
};

/// On the fire mountain the thieves' ways cross the lava flows only where these have crusted
/// over into dark plates, never over the glowing melt.
using FireMountain = LoadedLevel;

TEST_F(FireMountain, LetsNoThiefWalkOnMoltenLava) {
  constexpr int fireMountain = 17;
  ASSERT_NO_FATAL_FAILURE(load(fireMountain, game::TimeOfDay::EVENING));
  const GroundTexture texture(*ground, pixelsOf(teren->material));

  // A foot is on the melt when the ground glows orange all round it, not just in a crack.
  const auto molten = [&](double x, double z) {
    for (const auto& [dx, dz] :
         {std::pair{0.0, 0.0}, {9.0, 0.0}, {-9.0, 0.0}, {0.0, 9.0}, {0.0, -9.0}}) {
      const std::uint8_t* texel = texture.at(x + dx, z + dz);
      if (texel[0] < 235 || texel[1] < 70 || texel[2] > 90) {
        return false;
      }
    }
    return true;
  };
  forEachLeg(fireMountain, [&](const game::MalpaSettings& record, glm::dvec2 from, glm::dvec2 end) {
    const int steps = static_cast<int>(glm::distance(from, end) / 10) + 1;
    for (int step = 0; step <= steps; ++step) {
      const glm::dvec2 point = from + (end - from) * (static_cast<double>(step) / steps);
      if (std::max(std::abs(point.x), std::abs(point.y)) < skyDistance) {
        ASSERT_FALSE(molten(point.x, point.y))
            << "a thief of kind " << static_cast<int>(record.MeshType) << " at time of day "
            << static_cast<int>(record.pora) << " crosses molten lava at " << point.x << ", "
            << point.y;
      }
    }
  });
}

} // namespace
