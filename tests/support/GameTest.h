#pragma once

#include "drive/Driver.h"
#include "drive/Saves.h"
#include "game/World.h"
#include "runtime/Mixer.h"
#include "runtime/Store.h"
#include "scene/Node.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

/// The whole game in this process, with its stores in memory and without GL.
///
/// Change `setup` or fill stores (see drive/Saves.h) first; the game starts at the first `game()`.
class GameTest : public testing::Test {
protected:
  drive::Setup setup{.drawing = drive::Drawing::Never};

  /// At the start page or beyond.
  drive::Driver& game() {
    if (!_driver) {
      _driver = new drive::Driver(setup);
      _driver->skipSplash();
    }
    return *_driver;
  }

  /// Brings a level (from 0) to its first frames of play.
  void play(int nr = 0, game::TimeOfDay pora = game::TimeOfDay::MORNING) {
    game().level(nr, pora);
    game().startLevel();
  }

  /// The frames it takes from now until `done` holds.
  int framesUntil(const std::function<bool()>& done) {
    const int start = game().frame();
    EXPECT_TRUE(game().runUntil(done, 2000));
    return game().frame() - start;
  }

  bool shows(const std::string& content) { return game().find(content).has_value(); }
  /// The pictures or texts of that content on the screen, in drawing order.
  std::vector<ui::ScreenItem> all(const std::string& content) {
    auto items = game().items();
    std::erase_if(items, [&](const ui::ScreenItem& item) { return item.content != content; });
    return items;
  }
  static std::vector<std::string> sounds() { return runtime::Mixer::instance().playingPaths(); }
  /// How many sounds of that path are playing.
  static long playing(const std::string& path) { return std::ranges::count(sounds(), path); }

  /// The children of the level's scene that are of one kind, oldest first.
  template <class Kind> static std::vector<base::Ref<Kind>> inScene() {
    std::vector<base::Ref<Kind>> found;
    for (const auto& node : game::World::scene->children()) {
      if (auto match = std::dynamic_pointer_cast<Kind>(node)) {
        found.push_back(std::move(match));
      }
    }
    return found;
  }

private:
  /// Lives as long as the process, like the class-wide state that points into it.
  static inline drive::Driver* _driver = nullptr;
};
