/*
 * Gets a game in an unknown state back to one that can be used, by looking at the screen, making
 * one move, letting frames pass and looking again. Taps go to pictures in front, and the back key
 * or a blind tap serves where no known picture helps. The three loops stop after `mostMoves` tries
 * and throw a `deadEnd`, so a stuck game ends in an error. `checkStrikesWork` calls `resumePlay`
 * before each strike, since an advert or a menu may have come up in between.
 */
#include "drive/WayBack.h"

#include "drive/Pictures.h"
#include "game/Main.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "runtime/Adverts.h"

#include <algorithm>

namespace drive {
namespace {

using Pictures = std::initializer_list<std::string_view>;

// With 30 frames after each move, `findWayBack` and `resumePlay` give up only after 2400 frames or
// more.
constexpr int mostMoves = 80;
/// Long enough for a window to come or go.
constexpr int framesPerMove = 30;

bool advertShowing() {
  return runtime::InterstitialService::instance().showing();
}

/// The topmost of these pictures that lies in front.
std::optional<ui::Point> findAny(const Driver& driver, Pictures pictures) {
  const auto items = driver.itemsInFront();
  // Searching from the back makes the last match win, which is the topmost one.
  const auto found = std::find_if(items.rbegin(), items.rend(), [&](const ui::ScreenItem& item) {
    return std::ranges::count(pictures, item.content) > 0;
  });
  if (found == items.rend() || advertShowing()) {
    return std::nullopt;
  }
  // Clipping keeps the tap on the visible part: a picture from x = -40 to 60, on a screen that
  // starts at 0, is tapped at x = 30.
  return found->area.intersected(driver.screen()).centre();
}

bool tapAny(Driver& driver, Pictures pictures) {
  const auto place = findAny(driver, pictures);
  if (place) {
    driver.tap(*place);
  }
  return place.has_value();
}

void goBack(Driver& driver) {
  driver.back();
  driver.frames(framesPerMove);
}

/// The map's own buttons work if the store opens and closes.
bool visitStore(Driver& driver) {
  // A store that is already open proves nothing about the map's button, so the caller has to leave
  // it first.
  if (driver.find(picture::strikesTab) || !tapAny(driver, {picture::store})) {
    return false;
  }
  if (!driver.runUntil([&] { return driver.find(picture::strikesTab).has_value(); },
                       framesPerMove)) {
    return false;
  }
  driver.frames(2);
  // An advert over the store takes one press of the back key more.
  if (advertShowing()) {
    goBack(driver);
  }
  goBack(driver);
  return !driver.find(picture::strikesTab) && findAny(driver, {picture::store});
}

void checkMapIsInOrder(const Driver& driver) {
  if (game::Main::Paused()) {
    throw deadEnd(driver, "the map is paused");
  }
  if (driver.phase() != Phase::None || !driver.enemies().empty() ||
      game::HitFactory::liveCount() > 0) {
    throw deadEnd(driver, "a play goes on behind the map");
  }
  if (!driver.find(picture::goldBar)) {
    throw deadEnd(driver, "the map has no gold bar");
  }
}

} // namespace

void findWayBack(Driver& driver) {
  for (int move = 1; move <= mostMoves; ++move) {
    if (visitStore(driver)) {
      checkMapIsInOrder(driver);
      return;
    }
    // Where "yes" stands alone it is the only way on.
    const bool tapped =
        move % 5 != 0 && (tapAny(driver, {picture::exit}) ||
                          tapAny(driver, {picture::yes, picture::start, picture::play}));
    if (!tapped && move % 3 == 0) {
      // The plea for a rating comes again and again unless it is tapped away.
      driver.tap({1, 0.3 * driver.screen().height});
    } else if (!tapped) {
      driver.back();
    }
    driver.frames(framesPerMove);
  }
  throw deadEnd(driver, "there is no way back to the map");
}

bool resumePlay(Driver& driver) {
  for (int move = 1; move <= mostMoves; ++move) {
    const Phase phase = driver.phase();
    // This relies on the order of `Phase`: `Ending` and whatever follows it count as a play that
    // is over.
    if (phase == Phase::None || phase >= Phase::Ending) {
      return false;
    }
    if (phase == Phase::Playing && !game::Main::Paused() && !advertShowing()) {
      return true;
    }
    if (move % 5 == 0 || !tapAny(driver, {picture::yes, picture::start, picture::resume})) {
      driver.back();
    }
    driver.frames(framesPerMove);
  }
  throw deadEnd(driver, "the play does not go on");
}

void checkStrikesWork(Driver& driver) {
  const auto landed = [] { return game::HitFactory::liveCount() > 0; };
  for (int move = 0; move < mostMoves; ++move) {
    // A play that ends meanwhile is no failure, as there is nothing left to strike.
    if (driver.phase() != Phase::Playing || !resumePlay(driver)) {
      return;
    }
    tapAny(driver, {picture::standardStrike});
    // Waits at most 10 frames for a hit, and the pause button must still be there.
    if (driver.runUntil(landed, framesPerMove / 3) && driver.find(picture::pause)) {
      return;
    }
  }
  throw deadEnd(driver, "the hammer does not strike");
}

Refusal deadEnd(const Driver& driver, const std::string& what) {
  std::string text = "frame " + std::to_string(driver.frame()) + ": " + what + "; on the screen:";
  for (const ui::ScreenItem& item : driver.items()) {
    text += " [" + item.content + "]";
  }
  return Refusal(text);
}

} // namespace drive
