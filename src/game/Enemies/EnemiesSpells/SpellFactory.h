#pragma once

#include "base/Object.h"

#include <array>

namespace game {

class SpellBase;

/// The four spells that rocket monkeys cast, and what the running one does to the player.
class SpellFactory final : public base::Object {
public:
  /// The first use starts the loads of the spells' models and pictures.
  static SpellFactory& instance();
  static void LoadResources() { instance(); }

  /// Each of the four is as likely as the others.
  static SpellBase& GetRandomSpell();
  /// A spell that is thrown while another runs is lost.
  static void ThrowSpell(SpellBase& spell);
  static bool CanSpell() { return instance()._canSpell; }

  /// Whether sideways drags of the camera are reversed.
  static bool DirectionChange() { return instance().dir_Change; }
  /// Whether drags of the camera are ignored.
  static bool Freeze() { return instance().freeze; }
  /// Below 1, drags and the standard strike's charge are slowed.
  static double SlowDownNumber() { return instance().slowDownNumber; }
  /// Degrees by which the heroine is turned away from the camera's aim.
  static double PanAngle() { return instance().panAnlge; }

  // The same, for the running spell to set.
  bool dir_Change = false;
  bool freeze = false;
  double slowDownNumber = 1;
  double panAnlge = 0;

  /// For the running spell, once it has restored the state.
  void spellEnded() { _canSpell = true; }

private:
  SpellFactory();

  /// In the order in which they share out the random numbers.
  std::array<base::Ref<SpellBase>, 4> _spells;
  bool _canSpell = true;
};

} // namespace game
