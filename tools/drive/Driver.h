#pragma once

#include "base/Error.h"
#include "game/Constants/TimeOfDay.h"
#include "runtime/Input.h"
#include "runtime/Options.h"
#include "ui/ScreenItems.h"

#include <functional>
#include <memory>
#include <optional>

namespace game {
class Malpa;
class QuorvexAndroid;
} // namespace game
namespace gpu {
class Screen;
}

namespace drive {

class Bot;

/// The driver cannot do what it was asked; the game itself is fine.
class Refusal : public base::Error {
public:
  using Error::Error;
};

enum class Drawing {
  Always,
  /// Only for screenshots.
  OnDemand,
  /// No GL context at all, which starts quickest.
  Never,
};

struct Setup {
  /// Without a folder the stores live in memory.
  std::filesystem::path saves;
  runtime::ScreenSize size;
  std::uint64_t seed = 1;
  std::string config = runtime::Options().config;
  bool arm = false;
  Drawing drawing = Drawing::Always;
  /// A folder of pictures for the local advert layer.
  std::filesystem::path adverts;
};

enum class Phase { None, Loading, Ready, Playing, Ending, Ended };

/// An enemy that has entered. Its id lasts for the play.
struct Enemy {
  int id;
  const game::Malpa* malpa;
};

/// The real game, from the entry class up, under a virtual clock and a seeded random source.
///
/// There can be one in a process. Positions are screen pixels; input arrives before the next frame.
/// What is waited for and does not come is a `Refusal`.
class Driver {
public:
  static constexpr int defaultPatience = 600;

  explicit Driver(const Setup& setup);
  ~Driver();

  game::QuorvexAndroid& game() { return *_game; }

  // Time.
  void frames(int count);
  /// One frame that starts `elapsedMilliseconds` after the last, as the game's own loop counts a
  /// frame that comes late.
  void frameAfter(std::int64_t elapsedMilliseconds);
  /// Runs frames until `done` holds. False if it still does not after `patience` frames.
  bool runUntil(const std::function<bool()>& done, int patience = defaultPatience);
  int frame() const { return _frame; }
  bool exited() const;

  // Input.
  void touch(runtime::TouchPhase phase, int id, ui::Point position);
  /// Down, a frame, up, a frame.
  void tap(ui::Point position);
  /// Waits until the picture or text is at rest and uncovered, and taps the topmost one.
  void press(const std::string& content);
  /// One finger, over `steps` frames.
  void drag(ui::Point from, ui::Point to, int steps = 10);
  void key(int code, bool down);
  void back();
  void focus(bool gained);

  // Short cuts.
  void skipSplash();
  /// Has the application prepare a level, ending the one that is running.
  void level(int nr, game::TimeOfDay pora);
  /// Taps through the start menu, and through any hints behind it.
  void startLevel();
  /// Has the bot play until the end menu is up, for at most `maxFrames`. A later call goes on from
  /// there.
  void autoplay(int maxFrames);

  // What the player sees.
  ui::Rect screen() const;
  std::vector<ui::ScreenItem> items() const;
  /// The topmost item that fills the screen, and all that lies over it.
  std::vector<ui::ScreenItem> itemsInFront() const;
  /// The topmost picture of that logical name, or text that reads exactly so.
  std::optional<ui::ScreenItem> find(const std::string& content) const;
  ui::ScreenItem waitFor(const std::string& content, int patience = defaultPatience);
  void shot(const std::filesystem::path& file);
  Phase phase() const;
  std::vector<Enemy> enemies() const;

private:
  /// Whether something that fills the screen lies over it. It must be on the screen.
  bool isCovered(const std::string& content) const;

  std::unique_ptr<gpu::Screen> _screen;
  std::unique_ptr<game::QuorvexAndroid> _game;
  std::unique_ptr<Bot> _bot;
  int _frame = 0;
};

} // namespace drive
