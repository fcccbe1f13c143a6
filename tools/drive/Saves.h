#pragma once

/// Ready-made progress, written into the open stores before the game starts.
namespace drive::saves {

/// Not the first launch: no tutorial, and the news, the comics and the rating prompt have been
/// seen.
void returningPlayer();
void gold(unsigned amount);
/// Every strike at its highest level and every hammer, with `hammer` (1 to 7) equipped.
void everythingBought(unsigned hammer = 5);
void allLevelsOpen();
/// A best score worth three stars in every play.
void allStars();

} // namespace drive::saves
