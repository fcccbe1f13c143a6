#pragma once

#include "ui/Geometry.h"

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

namespace drive {

class Driver;

/// What a storm has been through.
struct StormTally {
  int inputs = 0;
  int won = 0;
  int lost = 0;
  int waysBack = 0;
  /// The pictures and texts that it had in front of it.
  std::set<std::string> seen;
};

/// A player with too many fingers: random taps, holds, drags, keys and focus changes, in spells of
/// different tempers, with stretches of the bot's play between them. Now and then it calms down and
/// checks that the game is still playable (see WayBack.h). It never lets the game exit.
///
/// It draws its seed from the game's random source, so the driver's seed repeats it.
class Storm {
public:
  explicit Storm(Driver& driver);

  /// Runs at least that many frames and ends on the map. A dead end is a `Refusal`.
  StormTally rage(int frames);

private:
  struct Temper;

  /// Spells, calm and checks, for at least that many frames.
  void rageOn(int frames);
  void spell();
  void pester(const Temper& temper, int frames);
  void playOn(bool defend, int frames);
  void fumble();
  void enterAnyLevel();
  void calmDown();
  void step();

  // Each plans a gesture that starts in the next frame.
  void anyGesture();
  void tap(ui::Point at, int delay, int heldFrames);
  void drag(ui::Point from);
  void strikeKey();
  void backKey();
  void loseFocus();

  void plan(int delay, std::function<void()> input);
  void lift(int finger, ui::Point at);
  ui::Point aim();
  ui::Point anywhereIn(const ui::Rect& area);

  /// From `least` to `most`, both included.
  int between(int least, int most);
  bool chance(double share);
  template <class Choices> const typename Choices::value_type& anyOf(const Choices& choices) {
    return choices[between(0, static_cast<int>(choices.size()) - 1)];
  }

  Driver& _driver;
  std::mt19937_64 _random;
  /// By frame.
  std::multimap<int, std::function<void()>> _planned;
  int _nextFinger;
  int _lastBackFrame = -1;
  bool _decided = false;
  StormTally _tally;
};

} // namespace drive
