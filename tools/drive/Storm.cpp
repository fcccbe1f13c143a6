/*
 * Throws random input at the game in rounds, and after each round checks that strikes work and
 * that there is a way back. Gestures do not reach the driver directly: they are planned as
 * callbacks for a coming frame, and step() delivers those that are due, runs one frame, and
 * watches for an exit or a decided level. A round is a few spells, each either random gestures or
 * a play with the bot, and calmDown then empties the plan before the checks.
 */
#include "drive/Storm.h"

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "drive/Pictures.h"
#include "drive/WayBack.h"
#include "game/MlotekPackage/Atacks/StrikeTable.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/QuorvexAndroid.h"
#include "runtime/Application.h"
#include "runtime/Intervals.h"
#include "runtime/Random.h"

#include <utility>

namespace drive {

struct Storm::Temper {
  /// The chance that a gesture starts in a frame, and that one more joins it.
  double gesture;
  double another;
  int longestSpell;
};

namespace {

using runtime::TouchPhase;

/// The fingers below this one are the driver's and the bot's.
constexpr int firstFinger = 3;
constexpr int longestPlay = 40000;
constexpr const char* exitQuestion = "Do you want to exit?";

} // namespace

// The seed comes from the runtime's random source, so the driver's own seed also settles the
// course of the storm.
Storm::Storm(Driver& driver)
    : _driver(driver), _random(static_cast<std::uint64_t>(runtime::random() * 0x1p53)),
      _nextFinger(firstFinger) {}

StormTally Storm::rage(int frames) {
  _driver.skipSplash();
  // Intervals run in the order in which they were set, so this one forestalls the exit timer.
  const auto stayOpen =
      runtime::setInterval([] { game::QuorvexAndroid::CanExitOnDeactive = false; }, 1);
  // The driver goes on after a dead end too, and the game must then be free to exit again.
  const auto letGo = [stayOpen] {
    runtime::clearInterval(stayOpen);
    game::QuorvexAndroid::CanExitOnDeactive = true;
  };
  try {
    rageOn(frames);
  } catch (...) {
    // Both ways out undo the interval and the flag; the exception then goes on to the caller.
    letGo();
    throw;
  }
  letGo();
  return _tally;
}

void Storm::rageOn(int frames) {
  const int start = _driver.frame();
  // Tested only between rounds, so a round that has begun is finished even if it runs past the
  // limit.
  while (_driver.frame() - start < frames) {
    for (int spells = between(1, 6); spells > 0; --spells) {
      spell();
    }
    // Input still planned would fall into the checks below, and a finger could stay down.
    calmDown();
    checkStrikesWork(_driver);
    findWayBack(_driver);
    ++_tally.waysBack;
    // No level is entered once the frames are used up, so the storm ends where findWayBack has
    // led.
    if (_driver.frame() - start < frames && chance(0.5)) {
      enterAnyLevel();
    }
  }
}

void Storm::spell() {
  // From short and frantic to long and sparse.
  static constexpr std::array<Temper, 4> tempers{
      {{0.9, 0.6, 120}, {0.3, 0.3, 300}, {0.1, 0.2, 500}, {0.04, 0.1, 600}}};
  if (_driver.phase() != Phase::None && chance(0.5)) {
    playOn(chance(0.75), chance(0.3) ? longestPlay : between(50, 1500));
  } else {
    const Temper& temper = anyOf(tempers);
    pester(temper, between(10, temper.longestSpell));
  }
}

void Storm::pester(const Temper& temper, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // With another = 0.6, a gesture that starts brings 1 / (1 - 0.6) = 2.5 on average, all planned
    // from the same frame.
    for (bool more = chance(temper.gesture); more; more = chance(temper.another)) {
      anyGesture();
    }
    step();
  }
}

/// Plays, or only watches the thieves, until the level is decided.
void Storm::playOn(bool defend, int frames) {
  calmDown();
  if (!resumePlay(_driver)) {
    return;
  }
  Bot bot(_driver);
  const double fumbling = chance(0.5) ? 0.002 : 0.1;
  int played = 0;
  for (; played < frames && _driver.phase() == Phase::Playing; ++played) {
    // A fumble may have paused the game; if it cannot be resumed, the play is given up.
    if (game::Main::Paused() && !resumePlay(_driver)) {
      break;
    }
    if (defend) {
      bot.think();
    }
    if (chance(fumbling)) {
      fumble();
    }
    step();
  }
  // Only a play that was given longestPlay frames can get here, since the others get at most 1500.
  // Coming this far means that the level was never decided.
  if (played == longestPlay) {
    throw deadEnd(_driver, "the level does not end");
  }
  // The bot may leave its fingers down when it stops, so each id below firstFinger is lifted
  // within 30 frames.
  for (int finger = 0; finger < firstFinger; ++finger) {
    plan(between(0, 30), [this, finger] { lift(finger, {0, 0}); });
  }
  // What follows falls on any moment of the ending.
  pester({}, _driver.phase() == Phase::Ending ? between(0, 400) : 0);
}

/// Input that keeps the play going, or at most pauses it.
void Storm::fumble() {
  // Of 100 draws, 50 go to strike buttons, 25 to strike keys, 19 to drags, 3 to the back key and 3
  // to a loss of focus.
  const int kind = between(0, 99);
  if (kind < 50) {
    auto strikes = _driver.items();
    std::erase_if(strikes,
                  [](const auto& item) { return !item.content.starts_with(picture::strikeBar); });
    if (!strikes.empty()) {
      tap(anywhereIn(anyOf(strikes).area), 0, between(0, chance(0.8) ? 3 : 90));
    }
  } else if (kind < 75) {
    strikeKey();
  } else if (kind < 94) {
    drag(anywhereIn(_driver.screen()));
  } else if (kind < 97) {
    backKey();
  } else {
    loseFocus();
  }
}

/// The map's own buttons reach only the levels that are open and in view.
void Storm::enterAnyLevel() {
  const game::PoziomyVector& levels = game::Main::Poziomy().front();
  const int nr = between(0, levels.length() - 1);
  const game::TimeOfDay pora = anyOf(game::timesOfDay);
  // If the level does not offer the drawn time of day, its highest one is taken instead.
  _driver.level(nr, levels.Get(nr).offers(pora) ? pora : levels.Get(nr).HighestTimeOfDay());
}

// Comes to an end because the planned callbacks plan nothing further.
void Storm::calmDown() {
  while (!_planned.empty()) {
    step();
  }
}

void Storm::step() {
  // Input due now, or overdue from frames that ran outside step(), goes in before the frame is
  // run.
  while (!_planned.empty() && _planned.begin()->first <= _driver.frame()) {
    _planned.extract(_planned.begin()).mapped()();
    ++_tally.inputs;
  }
  _driver.frames(1);
  if (_driver.exited()) {
    throw deadEnd(_driver, "the game has exited");
  }
  const bool decided = _driver.phase() >= Phase::Ending;
  // exchange stores the new state and returns the old one, so a level is tallied once, on the step
  // where it is first seen decided, and not again while its ending goes on.
  if (!std::exchange(_decided, decided) && decided) {
    ++(game::Poziom::outcome().value().won ? _tally.won : _tally.lost);
  }
}

void Storm::anyGesture() {
  const int kind = between(0, 99);
  const ui::Point at = aim();
  if (kind < 55) {
    tap(at, 0, between(0, 3));
  } else if (kind < 67) {
    const int held = between(0, 2);
    tap(at, 0, held);
    // The second tap begins no earlier than the first ends: held for 2 frames with a gap of 5, the
    // touches go down at 0, up at 2, down at 7 and up at 9.
    tap(at, held + between(0, 8), held);
  } else if (kind < 75) {
    tap(at, 0, between(4, 90));
  } else if (kind < 83) {
    drag(at);
  } else if (kind < 86) {
    for (int fingers = between(2, 4); fingers > 0; --fingers) {
      drag(anywhereIn(_driver.screen()));
    }
  } else if (kind < 87) {
    runtime::Application::instance().postPinch(between(5, 20) / 10.0);
  } else if (kind < 93) {
    strikeKey();
  } else if (kind < 98) {
    backKey();
  } else {
    loseFocus();
  }
}

void Storm::tap(ui::Point at, int delay, int heldFrames) {
  // A fresh id for every gesture, so that those which overlap stay separate fingers.
  const int finger = _nextFinger++;
  plan(delay, [=, this] { _driver.touch(TouchPhase::Began, finger, at); });
  plan(delay + heldFrames, [=, this] { lift(finger, at); });
}

void Storm::drag(ui::Point from) {
  const int finger = _nextFinger++;
  const int steps = between(1, 30);
  // A mouse can be dragged out of the window.
  const ui::Point to = anywhereIn(_driver.screen().grown(50));
  plan(0, [=, this] { _driver.touch(TouchPhase::Began, finger, from); });
  for (int step = 1; step <= steps; ++step) {
    const ui::Point at = glm::mix(from, to, static_cast<double>(step) / steps);
    plan(step, [=, this] { _driver.touch(TouchPhase::Moved, finger, at); });
  }
  plan(steps + between(0, 5), [=, this] { lift(finger, to); });
}

void Storm::strikeKey() {
  constexpr int strikeCount = 5;
  const int code = game::factsOf(static_cast<game::BoomType>(between(1, strikeCount))).keyCode;
  plan(0, [=, this] { _driver.key(code, true); });
  // Mostly a short press, otherwise one held for 4 to 90 frames.
  plan(chance(0.7) ? between(0, 3) : between(4, 90), [=, this] { _driver.key(code, false); });
}

void Storm::backKey() {
  plan(0, [this] {
    _driver.back();
    // lift needs this: in the frame of the back key, the exit question may not be on the screen
    // yet.
    _lastBackFrame = _driver.frame();
  });
}

void Storm::loseFocus() {
  plan(0, [this] { _driver.focus(false); });
  // The return is planned along with the loss, so emptying the plan also gives the focus back.
  plan(between(0, 40), [this] { _driver.focus(true); });
}

void Storm::plan(int delay, std::function<void()> input) {
  _planned.emplace(_driver.frame() + delay, std::move(input));
}

/// A finger that might confirm the exit prompt slides off first.
void Storm::lift(int finger, ui::Point at) {
  constexpr double strayDistance = 50;
  // On a screen 800 wide, this takes in every x up to 450.
  const bool onYesSide = at.x <= _driver.screen().centre().x + strayDistance;
  if (onYesSide && _driver.phase() == Phase::None &&
      (_driver.find(exitQuestion) ||
       (_lastBackFrame == _driver.frame() && _driver.find(picture::startPageLogo)))) {
    at = {0, 0};
  }
  _driver.touch(TouchPhase::Ended, finger, at);
}

/// Mostly at what lies in front, sometimes at what that covers, and sometimes at nothing.
ui::Point Storm::aim() {
  const auto items = chance(0.85) ? _driver.itemsInFront() : _driver.items();
  if (items.empty() || chance(0.1)) {
    return anywhereIn(_driver.screen());
  }
  const ui::ScreenItem& item = anyOf(items);
  _tally.seen.insert(item.content);
  // Clipped, so that an item partly off the screen is hit where it can be seen.
  return anywhereIn(item.area.intersected(_driver.screen()));
}

ui::Point Storm::anywhereIn(const ui::Rect& area) {
  // The draw stops at 999, so the far edge is left out: a width of 200 gives offsets from 0 to
  // 199.8.
  const double x = area.x + area.width * between(0, 999) / 1000;
  return {x, area.y + area.height * between(0, 999) / 1000};
}

// Both ends are included, and most must not be below least: between(5, 5) takes the remainder by 1
// and gives 5, but a most of 4 would divide by zero.
int Storm::between(int least, int most) {
  return least + static_cast<int>(_random() % static_cast<unsigned>(most - least + 1));
}

bool Storm::chance(double share) {
  // A share of 0.3 accepts the draws 0 to 2999 of 10000. A share of 0 never holds, so the empty
  // Temper in playOn lets frames pass without a gesture.
  return between(0, 9999) < share * 10000;
}

} // namespace drive
