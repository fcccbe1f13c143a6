/*
 * Parses a small table of chapters and levels and checks the Teren objects that doMaterials()
 * makes of it. The package root and the configuration are set first, because the table is read
 * from the package and material paths receive the configuration's folder.
 */
#include "game/AssetsPackage/TerenyMaterials.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/Teren.h"
#include "runtime/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace game {
namespace {

TEST(TerenyMaterials, EachChapterNumbersItsLevelsAndWhatALevelLeavesOutIsEmpty) {
  TempFolder package;
  std::filesystem::create_directory(package.path / "packaged");
  std::ofstream(package.path / TerenyMaterials::tablePath) << R"(<!DOCTYPE html><root>
    <rozdzial name="rozdzial 1">
      <level name="level 1">
        <material> levels/1_1/tex.atf </material><cave bool="True"/>
        <camDistance>400</camDistance><fogDistance>240</fogDistance>
        <daySound>/music/jungle/1.mp3</daySound>
      </level>
      <!-- a cave in name only -->
      <level name="level 2"><cave bool="False"/></level>
    </rozdzial>
    <rozdzial name="rozdzial 2"><level name="level 1"/></rozdzial>
  </root>)";
  runtime::setPackageRoot(package.path);
  DeviceConfig::ApplyConfig("android_smartphone_config");

  const auto chapters = TerenyMaterials::doMaterials();
  ASSERT_THAT(chapters, testing::ElementsAre(testing::SizeIs(2), testing::SizeIs(1)));
  const Teren& first = *chapters[0][0];
  // The blanks around the path in the table are trimmed before the folder is put in front.
  EXPECT_EQ(first.material, "GOOGLE/NORMAL/levels/1_1/tex.atf");
  EXPECT_TRUE(first.cave);
  // Both distances come out doubled: 400 becomes 800 and 240 becomes 480.
  EXPECT_EQ(first.camDistance(), 800);
  EXPECT_EQ(first.fogDistance(), 480);
  EXPECT_EQ(first.dayMusicPath, "/music/jungle/1.mp3");

  for (const Teren* bare : {chapters[0][1].get(), chapters[1][0].get()}) {
    EXPECT_FALSE(bare->cave);
    // A level without a material still gets the folder, so the path is not an empty string.
    EXPECT_EQ(bare->material, "GOOGLE/NORMAL/");
    EXPECT_EQ(bare->camDistance(), 0);
    EXPECT_EQ(bare->dayMusicPath, "");
  }
  // Chapter and level are stored counting from zero: "rozdzial 2", "level 1" is (1, 0).
  EXPECT_EQ(std::pair(chapters[1][0]->roz, chapters[1][0]->nr), std::pair(1, 0));
}

} // namespace
} // namespace game
