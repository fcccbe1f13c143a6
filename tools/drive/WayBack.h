#pragma once

#include "drive/Driver.h"

/// What a patient player does to get on from wherever the game is, by taps and the back key alone.
/// No finger may be down. Where that does not work, these throw a `deadEnd`.
namespace drive {

/// Gets to the map, and checks that it is left in order and that its buttons work.
void findWayBack(Driver& driver);

/// Gets past adverts, the start menu, hints and the pause menu. False if there is no play to go on
/// with.
bool resumePlay(Driver& driver);

/// During a play, checks that the standard strike still lands.
void checkStrikesWork(Driver& driver);

/// Says what is wrong, when, and what the screen shows.
Refusal deadEnd(const Driver& driver, const std::string& what);

} // namespace drive
