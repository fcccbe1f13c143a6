#pragma once

#include "drive/Driver.h"

#include <array>
#include <cmath>
#include <string>

/// The logical names of the pictures that a player taps or waits for on the way through the game.
namespace picture {

inline const std::string play = "MainMenu/przyciski/startPage/play";
inline const std::string yes = "MainMenu/przyciski/yes";
inline const std::string exit = "MainMenu/przyciski/exit";
inline const std::string back = "MainMenu/przyciski/back";
inline const std::string next = "MainMenu/przyciski/next";
inline const std::string repeat = "MainMenu/przyciski/repeat";
inline const std::string start = "MainMenu/przyciski/start";
inline const std::string pause = "MainMenu/przyciski/pause";
inline const std::string store = "MainMenu/przyciski/swiatupgrades/1/store";
inline const std::string unlockNow = "MainMenu/przyciski/unlock-now";
inline const std::string resume = "MainMenu/przyciski/play";
inline const std::string info = "MainMenu/przyciski/info";
inline const std::string addBanana = "MainMenu/przyciski/add_banana";
inline const std::string playComics = "MainMenu/przyciski/playComics";
inline const std::string achievements = "MainMenu/przyciski/bonus/puchar";
inline const std::string hammersTab = "MainMenu/upgrades/storeHammers";
inline const std::string strikesTab = "MainMenu/upgrades/storeStrikes";
inline const std::string standardStrike = "MainMenu/strike_btns/standard/standard";
inline const std::string news = "MainMenu/news/latestNews";
inline const std::string startComic = "MainMenu/comic/storys/1/1";
inline const std::string endComic = "MainMenu/comic/storys/2/1";
inline const std::string wonStar = "MainMenu/end menu/star";
inline const std::string goldBar = "MainMenu/coin page/coin-page";

/// Levels count from 0.
inline std::string level(int nr) {
  return "MainMenu/swiaty/swiat1 levele/" + std::to_string(nr + 1);
}

inline std::string card(game::TimeOfDay pora) {
  static const std::array<std::string, 3> names{"day", "afternoon", "night"};
  return "MainMenu/przyciski/levelMenuButtons/" + names.at(game::indexOf(pora));
}

} // namespace picture

/// On the map: drags it until a level's button is near the middle, as far as it goes, and taps it.
inline void tapLevel(drive::Driver& game, int nr) {
  constexpr int levelCount = 17;
  constexpr int glideFrames = 40;
  const ui::Rect screen = game.screen();
  // The top of the map is clear of buttons on this side of the gold bar.
  const ui::Point grip(0.25 * screen.width, 2);

  game.waitFor(picture::store);
  for (int attempt = 0; attempt < 4; ++attempt) {
    const auto button = game.find(picture::level(nr));
    double offset = button ? screen.centre().x - button->area.centre().x : 0;
    for (int other = 0; offset == 0 && !button && other < levelCount; ++other) {
      offset = !game.find(picture::level(other)) ? 0 : other < nr ? -screen.width : screen.width;
    }
    if (std::abs(offset) < screen.width / 4) {
      break;
    }
    game.drag(grip, grip + ui::Point(offset / 1.2, 0));
    game.frames(glideFrames);
  }
  game.press(picture::level(nr));
}
