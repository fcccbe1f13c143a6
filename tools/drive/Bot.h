#pragma once

#include "base/Math.h"
#include "runtime/Input.h"
#include "ui/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace drive {

class Driver;

/// Plays a level the way a player does: it watches the enemies, turns the camera with one finger
/// and works the strike bar with another. It reads the game's state and changes it only by touch.
class Bot {
public:
  explicit Bot(Driver& driver) : _driver(driver) {}

  /// Decides and posts the touches for the next frame.
  void think();

private:
  /// An enemy that can be hit, seen from above.
  struct Target {
    int id;
    base::Vec2 position;
    /// Per frame.
    base::Vec2 velocity;
    bool gorilla;
    bool rocket;
    bool carriesBananas;
    /// Still on its way to the bananas.
    bool attacking;

    base::Vec2 in(double frames) const;
    /// Whether it could come that close to the centre in that time, by the shortest way.
    bool canReach(double radius, double frames) const;
  };

  /// A strike under way: whom it is meant for, and in how many frames it lands.
  struct Swing {
    int targetId;
    int framesToImpact;
  };

  void watch();
  const Target* find(int id) const;
  const Target* mostUrgent() const;
  int countWithin(double radius, const base::Vec2& centre, double frames) const;
  /// Whether no other attacker can come within reach in that time.
  bool isAloneFor(const Target& target, double frames) const;

  bool trySpecialStrike(const Target& target);
  void workStandardStrike(const Target& target);
  bool tapStrike(const std::string& content);
  void releaseCharge();
  void turnTo(const base::Vec2& point);
  void touch(runtime::TouchPhase phase, int finger, const ui::Point& position);
  std::optional<ui::Point> buttonAt(const std::string& content);

  Driver& _driver;
  std::vector<Target> _targets;
  std::optional<Swing> _swing;
  /// Frames since the standard strike's button went down.
  std::optional<int> _charging;
  int _chargeWanted = 0;
  std::map<std::string, ui::Point> _buttons;
};

} // namespace drive
