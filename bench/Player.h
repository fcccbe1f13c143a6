#pragma once

#include "drive/Driver.h"

namespace bench {

/// The seconds that `work` takes on the wall clock.
double secondsOf(const std::function<void()>& work);

/// A returning player who owns everything, at 1280x720, with a stopwatch.
///
/// A wait is counted as it would be lived: a frame lasts 20 ms, or as long as its work if that is
/// longer, and the game's clock runs on by as much.
class Player {
public:
  /// Starts the game on the saves in `folder`, and waits for the start page.
  explicit Player(const std::filesystem::path& folder);

  drive::Driver& game() { return *_game; }
  /// Seconds from the start of the process until the start page was on the screen.
  double startUpWait() const { return _startUpWait; }

  /// Runs a frame, waits until it is drawn, and returns the seconds that this took.
  double timeFrame();

  void goToMap();
  /// From the map to a level's start menu. Returns the wait from the tap on the chooser's card.
  double openLevel(int nr, game::TimeOfDay pora);
  /// From the map through the store, the achievements, the whole bonus picture and the comic.
  void visitEveryPage();

private:
  double timeFrameAfter(std::int64_t elapsedMilliseconds);
  double waitUntil(const std::function<bool()>& done);
  /// Lets time pass, drawing only often enough for every picture to reach the GPU.
  void linger(int frames = 100);

  std::optional<drive::Driver> _game;
  double _startUpWait = 0;
};

} // namespace bench
