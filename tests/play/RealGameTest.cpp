/*
 * Clicks through the real program on an X server and compares its screen with pictures from a
 * driver that is led through the same steps. The driver also tells where each button is, so the
 * test needs no coordinates of its own. Before each click the two must look alike, and after it
 * the driver presses the same button to stay in step.
 */
#include "drive/Pictures.h"
#include "drive/Saves.h"
#include "runtime/Files.h"
#include "runtime/Store.h"
#include "support/DriveProcess.h"
#include "support/XServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace picture = drive::picture;

namespace {

/// The mean difference of a colour channel, 0 to 255.
double difference(const runtime::Bitmap& first, const runtime::Bitmap& second) {
  double sum = 0;
  // Goes by the size of the first picture, so the second must have at least as many pixels.
  for (std::size_t i = 0; i < first.pixels().size(); ++i) {
    const runtime::Pixel a = first.pixels()[i];
    const runtime::Pixel b = second.pixels()[i];
    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  return sum / (3.0 * static_cast<double>(first.pixels().size()));
}

/// The program that players get, on a display, beside a driver that shows what it should look like.
struct RealGame : testing::Test {
  RealGame() {
    // Both folders get the same progress, or the two programs would show different pages.
    for (const TempFolder* folder : {&saves, &guideSaves}) {
      runtime::openSaves(folder->path);
      drive::saves::returningPlayer();
      runtime::closeSaves();
    }
  }

  testing::AssertionResult comesToLookLike(DriveProcess& guide) {
    using namespace std::chrono_literals;
    const auto file = guideSaves.path / "screen.png";
    // Gives the guide's page time to settle before it is taken as the model.
    guide("frames 100");
    guide("shot " + file.string());
    const auto wanted = runtime::Bitmap::decode(runtime::readDiskFile(file), file);

    double off = 0;
    // With 100 ms between tries, the real program has about two minutes to catch up.
    for (int tries = 0; tries < 1200; ++tries) {
      off = difference(display->screen(), wanted);
      // A mean of 4 out of 255 leaves room for small differences in drawing and still tells the
      // pages apart.
      if (off < 4) {
        return testing::AssertionSuccess();
      }
      std::this_thread::sleep_for(100ms);
    }
    return testing::AssertionFailure() << "the screen differs by " << off;
  }

  static void click(DriveProcess& guide, const std::string& picture) {
    const nlohmann::json item = guide.find(picture);
    const auto middle = [&](const char* edge, const char* size) {
      // A button at x 100 with width 50 is clicked at 125.
      return std::to_string(item.at(edge).get<int>() + item.at(size).get<int>() / 2);
    };
    ChildProcess mouse({"xdotool", "mousemove", middle("x", "w"), middle("y", "h"), "click", "1"});
    EXPECT_EQ(mouse.finish(), 0);
    guide("press " + picture);
  }

  TempFolder saves;
  TempFolder guideSaves;
  std::optional<XServer> display;
};

TEST_F(RealGame, IsClickedFromTheStartPageIntoALevel) {
  DriveProcess guide(guideSaves.path, {"--no-draw", "--size", "800x480"});
  guide("boot");
  // The display has to be there before the game starts, and at the same size as the guide, because
  // the guide's coordinates are clicked on it unchanged.
  display.emplace(800, 480);
  ChildProcess game({ChildProcess::built("quorvex"), "--size", "800x480", "--saves", saves.path});

  for (const std::string& button : {picture::play, picture::level(0),
                                    picture::card(game::TimeOfDay::MORNING), picture::start}) {
    ASSERT_TRUE(comesToLookLike(guide)) << "before " << button << "\n" << game.errors();
    click(guide, button);
  }
  EXPECT_TRUE(comesToLookLike(guide));
  EXPECT_EQ(guide("state")["level"]["phase"], "playing");

  game.kill(SIGTERM);
  // An exit code of 0 shows that the signal led to an orderly end.
  EXPECT_EQ(game.finish(), 0);
  EXPECT_EQ(game.errors(), "");
}

} // namespace
