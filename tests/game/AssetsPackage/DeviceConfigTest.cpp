/*
 * Checks how the chosen configuration turns a file name into a path, and how the asset catalogue
 * in that tree is looked up. The configuration is static state: ApplyConfig sets it and GetPath
 * and the catalogue read it afterwards. The fixture therefore sets the package root and applies
 * "pc_config" before each test body, which then writes the files it needs into the temporary tree.
 */
#include "game/AssetsPackage/DeviceConfig.h"

#include "game/Constants/AssetInfos/AssetDataInfo.h"
#include "runtime/Files.h"
#include "support/Failures.h"
#include "support/TempFolder.h"

#include <fstream>

namespace game {
namespace {

TEST(DeviceConfig, AConfigurationChoosesTheTreeOfFiles) {
  // This has to come before the first successful ApplyConfig below, because afterwards GetPath has
  // a tree to answer with.
  EXPECT_THAT([] { DeviceConfig::GetPath("a"); }, failsWith("without setting platform flag!"));
  EXPECT_THAT([] { DeviceConfig::ApplyConfig("PC_config"); },
              failsWith("There is no config for name: PC_config"));

  for (const auto& [name, path] : {std::pair{"android_smartphone_config", "GOOGLE/NORMAL/a.xml"},
                                   {"pc_config", "ALL/a.xml"},
                                   {"ios_ipad_config", "IOS/IPAD/a.xml"},
                                   {"ios_iphone_config", "IOS/IPHONE/a.xml"}}) {
    DeviceConfig::ApplyConfig(name);
    EXPECT_EQ(DeviceConfig::GetPath("a.xml"), path);
  }
}

/// A package with an empty tree for "pc_config".
struct DeviceTreeTest : testing::Test {
  DeviceTreeTest() {
    std::filesystem::create_directory(tree);
    runtime::setPackageRoot(package.path);
    DeviceConfig::ApplyConfig("pc_config");
  }

  TempFolder package;
  // Initialised from package.path, so it must stay declared after package.
  std::filesystem::path tree = package.path / "ALL";
};

TEST_F(DeviceTreeTest, ASmallDeviceGetsTheSmallVariantWhereThereIsOne) {
  std::ofstream(tree / "tex_s.atf") << "small";
  DeviceConfig::IS_SMALL_DEVICE = true;
  EXPECT_EQ(DeviceConfig::GetPath("tex.atf"), "ALL/tex_s.atf");
  // No night_s.atf exists, so the plain name comes back; night.atf itself need not exist either.
  EXPECT_EQ(DeviceConfig::GetPath("night.atf"), "ALL/night.atf");
}

TEST_F(DeviceTreeTest, TheCatalogueAnswersWithTheFirstEntryOfAName) {
  std::ofstream(tree / "assets.xml") << R"(<!DOCTYPE html><root><!-- pictures -->
    <asset name="/MainMenu/a b"><width>20</width><height>10.5</height><type>png</type>
      <screenHeightPercent>0.24</screenHeightPercent></asset>
    <asset name="/MainMenu/a b"><width>99</width><type>jpg</type></asset></root>)";

  const AssetInfo info = AssetDataInfo::GetAssetDataInfo("MainMenu/a b");
  EXPECT_EQ(info.Name, "MainMenu/a b");
  // The double slash comes from the catalogue's names, which begin with a slash that callers leave
  // out.
  EXPECT_EQ(info.Path, "ALL//MainMenu/a b.png");
  EXPECT_EQ(info.Size, base::Vec2(20, 10.5));
  EXPECT_EQ(info.ScreenHeightPercent, 0.24);
  EXPECT_THAT([] { AssetDataInfo::GetAssetDataInfo("MainMenu/A b"); },
              failsWith("Can't find asset data info for asset with name : /MainMenu/A b"));
}

TEST_F(DeviceTreeTest, ACatalogueThatCouldNotBeReadIsReadAgainAtTheNextLookup) {
  const auto lookUp = [] { return AssetDataInfo::GetAssetDataInfo("MainMenu/a"); };
  EXPECT_THAT(lookUp, failsWith("assets.xml"));
  // The root is left unclosed, so this file exists but fails to parse. Neither this failure nor
  // the missing file before it may be remembered as an empty catalogue.
  std::ofstream(tree / "assets.xml") << R"(<root><asset name="/MainMenu/a">)";
  EXPECT_THAT(lookUp, failsWith("assets.xml"));

  std::ofstream(tree / "assets.xml")
      << R"(<root><asset name="/MainMenu/a"><type>png</type></asset></root>)";
  EXPECT_EQ(lookUp().Type, "png");
}

} // namespace
} // namespace game
