/*
 * Runs the application once with real input events, on an X server of its own, and once without a
 * sufficient GL version. The click test opens the window, lets xdotool send the input, then runs
 * the loop until Escape ends it.
 */
#include "runtime/Scratch.h"
#include "support/XServer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace runtime {
namespace {

struct RealWindow : testing::Test, base::Object {
  XServer server{640, 480};
  Application& app = Application::instance();
};

TEST_F(RealWindow, TakesAClickTheWheelAndEscape) {
  std::vector<std::string> log;
  app.touched.add({this, [&](const TouchEvent& touch) {
                     log.push_back((touch.phase == TouchPhase::Began ? "down " : "up ") +
                                   testing::PrintToString(std::pair(touch.x, touch.y)));
                   }});
  app.pinched.add({this, [&](double factor) { log.emplace_back(factor > 1 ? "in" : "out"); }});
  app.frame.add({this, [&] {
                   // The loop runs until the application exits, so a lost Escape would hang the
                   // test without this limit.
                   if (milliseconds() > 30000) {
                     ADD_FAILURE() << "Escape never came";
                     app.exit();
                   }
                 }});
  app.openWindow({640, 480}, false);
  app.step();
  // X button 4 is the wheel turned up, which must arrive as a pinch factor above 1. The system
  // call waits for xdotool to finish, so the input is sent before run starts.
  ASSERT_EQ(std::system("xdotool mousemove 100 200 click 1 click 4 key Escape"), 0);
  app.run();
  EXPECT_THAT(log, testing::ElementsAre("down (100, 200)", "up (100, 200)", "in"));
}

TEST(Window, WithoutGlesItFailsByName) {
#ifdef __SANITIZE_ADDRESS__
  // The failure unloads the GL driver, which strands its own memory.
  const __lsan::ScopedDisabler ignoreLeaks;
#endif
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  EXPECT_THAT([] { Application::instance().openOffscreen(); }, failsWith("OpenGL ES 3.0"));
}

} // namespace
} // namespace runtime
