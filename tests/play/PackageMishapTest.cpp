/*
 * Runs the driver on a package in which one asset is missing, overwritten or cut short, and
 * expects exit code 1 and a single error line that names the asset. The fixture builds the package
 * from symbolic links, and the test then spoils the same file three times, with a new process each
 * time.
 */
#include "runtime/Files.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The driver beside a package of its own, made of links, with one file of each kind to spoil.
struct PackageMishap : testing::TestWithParam<const char*> {
  PackageMishap() {
    fs::copy(ChildProcess::built("quorvex-drive"), folder.path);
    for (const auto& entry : fs::recursive_directory_iterator(
             runtime::packageRoot(), fs::directory_options::follow_directory_symlink)) {
      const fs::path copy = package / entry.path().lexically_relative(runtime::packageRoot());
      // Folders are created rather than linked, so removing a file from the copy removes a link
      // and leaves the real asset alone.
      if (!entry.is_directory()) {
        fs::create_directories(copy.parent_path());
        fs::create_symlink(entry.path(), copy);
      }
    }
  }

  void expectOneLineWithThePath(const char* mishap) const {
    ChildProcess game({folder.path / "quorvex-drive", "--no-draw", "--saves", folder.path});
    // The commands go out in one piece and no answer is awaited, since the game may end at
    // whichever of them first needs the spoiled file.
    game.writeLine("boot\nlevel 0 0\nautoplay 100");
    EXPECT_EQ(game.finish(), 1) << mishap;
    EXPECT_THAT(game.errors(), testing::HasSubstr(GetParam())) << mishap;
    EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << mishap << ": " << game.errors();
  }

  // Has to stay above the package path, which is initialised from it.
  const TempFolder folder;
  const fs::path package = folder.path / "assets";
};

TEST_P(PackageMishap, EndsTheGameWithOneLineThatNamesTheFile) {
  const std::string whole = runtime::readText(GetParam());
  const fs::path file = package / GetParam();
  // The link must go before anything is written, because a stream opened through it would
  // overwrite the real asset.
  fs::remove(file);
  expectOneLineWithThePath("missing");
  std::ofstream(file) << std::string(whole.size(), '?');
  expectOneLineWithThePath("overwritten");
  std::ofstream(file) << whole.substr(0, 100);
  expectOneLineWithThePath("cut short");
}

INSTANTIATE_TEST_SUITE_P(, PackageMishap,
                         testing::Values("packaged/splash.jpg", "packaged/levels.xml",
                                         "GOOGLE/NORMAL/assets.xml", "levels/level01.json",
                                         "Assets/coin/coin.png", "Assets/mlotek/mlotek.awd",
                                         "Assets/malpa/dodatki/rower/rower.obj",
                                         "GOOGLE/NORMAL/levels/1_1/tex.atf", "music/jungle/1.mp3",
                                         "fonts/condensed-bold.otf"));

} // namespace
