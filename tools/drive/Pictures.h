/*
 * Gives names to the strings by which the driver finds pictures on the screen. Driver::find
 * compares the whole string, so a name has to match the item's content to the letter; strikeBar
 * alone is a prefix. The two functions build names from a level number or a time of day.
 */
#pragma once

#include "game/Constants/TimeOfDay.h"

#include <array>
#include <string>

/// The logical names of the pictures that a player taps or waits for on the way through the game.
namespace drive::picture {

inline const std::string play = "MainMenu/przyciski/startPage/play";
// startLevel looks for this before start, so it is tapped first when both are on the screen.
inline const std::string yes = "MainMenu/przyciski/yes";
inline const std::string exit = "MainMenu/przyciski/exit";
inline const std::string back = "MainMenu/przyciski/back";
inline const std::string next = "MainMenu/przyciski/next";
inline const std::string repeat = "MainMenu/przyciski/repeat";
inline const std::string start = "MainMenu/przyciski/start";
inline const std::string pause = "MainMenu/przyciski/pause";
// tapLevel waits for this one before it looks for a level's button.
inline const std::string store = "MainMenu/przyciski/swiatupgrades/1/store";
inline const std::string unlockNow = "MainMenu/przyciski/unlock-now";
// Differs from play only in its folder; as whole strings are compared, neither is mistaken for the
// other.
inline const std::string resume = "MainMenu/przyciski/play";
inline const std::string info = "MainMenu/przyciski/info";
inline const std::string addBanana = "MainMenu/przyciski/add_banana";
inline const std::string playComics = "MainMenu/przyciski/playComics";
inline const std::string achievements = "MainMenu/przyciski/bonus/puchar";
inline const std::string bonus = "MainMenu/przyciski/bonus/bonus";
inline const std::string startPageLogo = "MainMenu/start page/logo";
inline const std::string hammersTab = "MainMenu/upgrades/storeHammers";
inline const std::string strikesTab = "MainMenu/upgrades/storeStrikes";
inline const std::string strikeCard = "MainMenu/upgrades/tlo";
inline const std::string buy = "MainMenu/upgrades/buyBtn";
inline const std::string equip = "MainMenu/upgrades/hammers/equip";
inline const std::string equipped = "MainMenu/upgrades/hammers/equipped";
inline const std::string news = "MainMenu/news/latestNews";
inline const std::string startComic = "MainMenu/comic/storys/1/1";
inline const std::string endComic = "MainMenu/comic/storys/2/1";
inline const std::string wonStar = "MainMenu/end menu/star";
inline const std::string goldBar = "MainMenu/coin page/coin-page";

/// Every button of the strike bar starts with this.
inline const std::string strikeBar = "MainMenu/strike_btns/";
// This and the four below share the strikeBar prefix, by which Storm::fumble picks the strikes out
// of the screen's items.
inline const std::string standardStrike = "MainMenu/strike_btns/standard/standard";
inline const std::string forwardStrike = "MainMenu/strike_btns/forward/forward";
inline const std::string comboStrike = "MainMenu/strike_btns/combo/combo";
inline const std::string centralStrike = "MainMenu/strike_btns/center/center";
inline const std::string whirlStrike = "MainMenu/strike_btns/twirl/twirl";

/// Levels count from 0.
inline std::string level(int nr) {
  // The pictures count from 1: level 0 ends in "/1" and level 16 in "/17".
  return "MainMenu/swiaty/swiat1 levele/" + std::to_string(nr + 1);
}

inline std::string card(game::TimeOfDay pora) {
  // The order has to follow game::indexOf; an index above 2 makes at() throw std::out_of_range.
  static const std::array<std::string, 3> names{"day", "afternoon", "night"};
  return "MainMenu/przyciski/levelMenuButtons/" + names.at(game::indexOf(pora));
}

} // namespace drive::picture
