/*
 * Sets the factory's reversal flag for the length of the spell and dresses it with two rings. Play
 * fades the rings in, starts their opposite spins and leaves the timing to SpellBase, whose timer
 * calls End. End clears the flag at once, but the rings fade out first and are hidden only then.
 */
#include "game/Enemies/EnemiesSpells/DirectionSpell.h"

#include "game/Animation/Animations.h"
#include "game/Enemies/EnemiesSpells/SpellConstants.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/World.h"

namespace game {
namespace {

constexpr double ringScale = 100;
constexpr double spinDegrees = 720;
constexpr double fadeSeconds = SpellDurations::SpellAlphaOutDuration;

} // namespace

DirectionSpell::DirectionSpell(SpellFactory& factory)
    : SpellBase(factory, {SpellColors::DIRECTION_COLOR, SpellDurations::DirectionChangeDuration,
                          "MainMenu/spels/explosion/dir", "/music/inne/spell/dir.mp3"}),
      _rings("MainMenu/spels/dir/dir.awd", "directional spell awd", ringScale) {}

void DirectionSpell::Play() {
  _rings.show();
  // Both rings share this material, so one fade serves the two.
  _rings.PlusX->material->setAlpha(0);
  _fade = Animations::Add(ui::animate(_rings.PlusX->material, fadeSeconds).alpha(1));
  // The spin outlasts the spell by the fade, 6 + 0.5 = 6.5 seconds at a multiplier of 1, so the
  // rings still turn while they vanish.
  const double seconds = Duration() + fadeSeconds;
  _plusSpin = Animations::Add(ui::animate(_rings.PlusX, seconds).rotationY(spinDegrees));
  _minusSpin = Animations::Add(ui::animate(_rings.MinusX, seconds).rotationY(-spinDegrees));

  World::ForceMouseDown();
  spellContainer.dir_Change = true;
  SpellBase::Play();
}

void DirectionSpell::End() {
  _fade = Animations::Add(ui::animate(_rings.PlusX->material, fadeSeconds)
                              .alpha(0)
                              .onComplete({&_rings, &SpellRings::hide}));
  World::ForceMouseDown();
  spellContainer.dir_Change = false;
  SpellBase::End();
}

} // namespace game
