/*
 * Tests the application's loop, input queue, timers, options and advert overlay, mostly without a
 * window. Input is only posted at first, and running a frame delivers it to the listeners, which
 * note it in a log that the tests compare as a whole. Frames advance the clock by a fixed 20 ms,
 * so the expected times are exact. The advert tests build on the same fixture to see which input
 * still reaches the game.
 */
#include "runtime/Adverts.h"
#include "runtime/Intervals.h"
#include "runtime/Links.h"
#include "runtime/Random.h"
#include "runtime/Scratch.h"

#include <chrono>
#include <utility>

namespace runtime {
namespace {

using testing::ElementsAre;

class App : public ScratchTest, public base::Object {
protected:
  App() {
    // Listeners are tied to the object named beside them, and disposing of that object removes
    // them.
    app.touched.add({this, [this](const TouchEvent& touch) { note("touch", touch.id); }});
    app.keyDown.add({this, [this](KeyEvent& key) { note("key", key.code); }});
    app.deactivated.add({this, [this] { log.emplace_back("away"); }});
    app.activated.add({this, [this] { log.emplace_back("back"); }});
  }

  void note(const std::string& what, std::int64_t number) {
    log.push_back(what + " " + std::to_string(number));
  }

  void tap(double x, double y) {
    app.postTouch({TouchPhase::Began, 0, x, y});
    app.postTouch({TouchPhase::Ended, 0, x, y});
    // One frame delivers both halves of the tap.
    runFrames(1);
  }

  Application& app = Application::instance();
  std::vector<std::string> log;
};

// The application starts out active, so the first call and the second loss of focus leave no
// entry. The remaining input arrives in the order it was posted, all of it before the first frame
// at 20 ms. The space arrives as key code 32.
TEST_F(App, InputComesInOrderBeforeTheFrameAndFocusOnlyWhenItChanges) {
  app.frame.add({this, [this] { note("frame", milliseconds()); }});
  app.postActive(true);
  app.postTouch({TouchPhase::Began, 7, 30, 40});
  app.postActive(false);
  app.postActive(false);
  app.postKey(' ', true);
  app.postActive(true);
  runFrames(2);
  EXPECT_THAT(log, ElementsAre("touch 7", "away", "key 32", "back", "frame 20", "frame 40"));
  EXPECT_EQ(app.pointer().y, 40);
}

TEST_F(App, TheBackKeyExitsUnlessItIsPrevented) {
  base::Object page;
  app.keyDown.add({&page, [](KeyEvent& key) { key.defaultPrevented = true; }});
  app.postKey(backKey, true);
  runFrames(1);
  EXPECT_FALSE(app.exited());

  // With the page goes the listener that held the key back, so the same key now ends the
  // application.
  page.dispose();
  // The exit happens while input is handled, and the frame that would have followed must no longer
  // be announced.
  app.frame.add({this, [] { ADD_FAILURE() << "a frame after the exit"; }});
  app.postKey(backKey, true);
  runFrames(2);
  EXPECT_TRUE(app.exited());
}

TEST_F(App, IntervalsRepeatUntilClearedEvenFromTheirOwnTick) {
  // Captured by reference, because the number is known only once setInterval has returned, which
  // is before the first tick.
  int handle = 0;
  handle = setInterval({this,
                        [&] {
                          note("once", milliseconds());
                          clearInterval(handle);
                        }},
                       50);
  setInterval({this, [this] { note("often", milliseconds()); }}, 100);
  // Twelve frames make 240 ms. The interval of 50 ms falls between two frames and ticks at 60, and
  // the one of 100 ms ticks at 100 and 200. Without the clearing, "once" would show up again
  // within that time.
  runFrames(12);
  EXPECT_THAT(log, ElementsAre("once 60", "often 100", "often 200"));
}

TEST_F(App, TheRealLoopKeepsItsClockWithRealTimeAndNeverRunsFast) {
  int count = 0;
  app.frame.add({this, [&] {
                   if (++count == 10) {
                     app.exit();
                   }
                 }});
  const auto start = std::chrono::steady_clock::now();
  // Uses the real loop, which returns when the tenth frame asks for the exit.
  app.run();
  EXPECT_GE(milliseconds(), 10 * frameMilliseconds);
  // The game's clock may lag behind real time but not run ahead of it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(milliseconds()));
}

TEST_F(App, WithoutADisplayNoWindowOpens) {
  // All four have to go, since each can lead to some way of drawing without the others.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    unsetenv(name);
  }
  if (std::filesystem::exists("/dev/dri")) {
    GTEST_SKIP() << "this machine can draw on its console";
  }
  EXPECT_THAT([&] { app.openWindow({}, false); }, failsWith("no display"));
}

TEST_F(App, ASeedFixesTheRandomNumbers) {
  seedRandom(5489);
  // Pins the first number after seeding, so a change of the generator or of its scaling to a
  // fraction would show.
  EXPECT_DOUBLE_EQ(random(), 0.7868209548678019);
}

TEST_F(App, AnEmptyAddressIsReported) {
  EXPECT_THAT(warningsOf([] { openAddress(""); }), testing::SizeIs(1));
}

TEST(Options, AreReadAndBadOnesNamed) {
  using Arguments = std::vector<std::string_view>;
  const Options options = parseOptions(
      Arguments{"--size", "800x480", "--fullscreen", "--saves", "a b", "--config", "pc_config"});
  EXPECT_EQ(options.size.width, 800);
  EXPECT_EQ(options.size.height, 480);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(options.saves, "a b");
  EXPECT_EQ(options.config, "pc_config");

  for (const Arguments& bad : std::vector<Arguments>{{"--fast"},
                                                     {"--saves"},
                                                     {"--size", "800"},
                                                     {"--size", "0x10"},
                                                     {"--size", "8x6x4"},
                                                     {"--size", "99999x1"}}) {
    // The complaint has to name the last argument, which is the option itself when its value is
    // missing and otherwise the bad value, such as "0x10".
    EXPECT_THAT([&] { parseOptions(bad); }, failsWith(std::string(bad.back())));
  }
  // The next option is not taken for a folder to keep progress in.
  EXPECT_THAT(
      [] {
        parseOptions(Arguments{"--saves", "--fullscreen"});
      },
      failsWith("--saves needs a value"));
}

class Adverts : public App {
protected:
  Adverts() {
    service.initialise("", "");
    service.events.add({this, [this](AdvertEvent event) { events.push_back(event); }});
  }

  // Empties the list as it hands it over, so each check sees only what happened since the one
  // before.
  std::vector<AdvertEvent> takeEvents() { return std::exchange(events, {}); }

  // Needs a picture folder and an event list that has been emptied. Loading and showing each take
  // a frame to be reported, and the overlay must hold a picture afterwards.
  void showOne() {
    service.cache();
    runFrames(1);
    service.show();
    runFrames(1);
    EXPECT_THAT(takeEvents(), ElementsAre(AdvertEvent::Cached, AdvertEvent::Shown));
    EXPECT_FALSE(Overlay::instance().pictures().empty());
  }

  InterstitialService& service = InterstitialService::instance();
  std::vector<AdvertEvent> events;
};

TEST_F(Adverts, NeedAFolderWithAPicture) {
  EXPECT_FALSE(service.supported());
  service.setPictureFolder(folder);
  // A folder is enough to count as supported. That it holds no picture comes out only when an
  // advert is to be loaded.
  EXPECT_TRUE(service.supported());
  service.cache();
  runFrames(1);
  EXPECT_THAT(takeEvents(), ElementsAre(AdvertEvent::FailedToLoad));
}

TEST_F(Adverts, EndInThreeWaysAndKeepTheirInputFromTheGame) {
  writeFile("a.png", testData("noise.png"));
  service.setPictureFolder(folder);

  showOne();
  // A tap in the top right corner closes the advert without counting as a click.
  tap(1270, 10);
  EXPECT_THAT(takeEvents(), ElementsAre(AdvertEvent::Closed));

  showOne();
  // A tap in the middle counts as a click and closes the advert as well.
  tap(640, 360);
  EXPECT_THAT(takeEvents(), ElementsAre(AdvertEvent::Clicked, AdvertEvent::Closed));

  // This finger goes down before the advert is up, so the game has seen its start and must also be
  // told of its end, or it would believe the finger still down.
  app.postTouch({TouchPhase::Began, 3, 0, 0});
  showOne();
  app.postTouch({TouchPhase::Ended, 3, 0, 0});
  app.postKey(backKey, true);
  runFrames(1);
  EXPECT_THAT(takeEvents(), ElementsAre(AdvertEvent::Dismissed));

  // Neither the two taps, which have id 0, nor the back key may appear here, because the advert
  // took them. For the same reason the back key has not ended the application.
  EXPECT_THAT(log, ElementsAre("touch 3", "touch 3"));
  EXPECT_TRUE(Overlay::instance().pictures().empty());
  EXPECT_FALSE(app.exited());
}

} // namespace
} // namespace runtime
