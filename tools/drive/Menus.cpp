#include "drive/Menus.h"

#include "drive/Driver.h"
#include "drive/Pictures.h"

#include <cmath>

namespace drive {

void tapLevel(Driver& driver, int nr) {
  constexpr int levelCount = 17;
  constexpr int glideFrames = 40;
  const ui::Rect screen = driver.screen();
  // The top of the map is clear of buttons on this side of the gold bar.
  const ui::Point grip(0.25 * screen.width, 2);

  driver.waitFor(picture::store);
  for (int attempt = 0; attempt < 4; ++attempt) {
    const auto button = driver.find(picture::level(nr));
    double offset = button ? screen.centre().x - button->area.centre().x : 0;
    for (int other = 0; offset == 0 && !button && other < levelCount; ++other) {
      offset = !driver.find(picture::level(other)) ? 0 : other < nr ? -screen.width : screen.width;
    }
    if (std::abs(offset) < screen.width / 4) {
      break;
    }
    driver.drag(grip, grip + ui::Point(offset / 1.2, 0));
    driver.frames(glideFrames);
  }
  driver.press(picture::level(nr));
}

} // namespace drive
