/*
 * Owns the spells and lets one run at a time: ThrowSpell closes the gate, and the running spell
 * opens it again through spellEnded.
 */
#include "game/Enemies/EnemiesSpells/SpellFactory.h"

#include "game/Enemies/EnemiesSpells/DirectionSpell.h"
#include "game/Enemies/EnemiesSpells/FreezeSpell.h"
#include "game/Enemies/EnemiesSpells/SlowDownSpell.h"
#include "game/Enemies/EnemiesSpells/WhirlSpell.h"
#include "runtime/Random.h"

namespace game {

// The spells are given *this because instance() can't be called from their constructors, while the
// static is still being built.
SpellFactory::SpellFactory()
    : _spells{base::make<DirectionSpell>(*this), base::make<SlowDownSpell>(*this),
              base::make<WhirlSpell>(*this), base::make<FreezeSpell>(*this)} {}

SpellFactory& SpellFactory::instance() {
  static SpellFactory factory;
  return factory;
}

SpellBase& SpellFactory::GetRandomSpell() {
  const auto& spells = instance()._spells;
  // A random number of 0.6 gives 0.6 * 4 = 2.4, cut to index 2, the whirl. The number must stay
  // below 1.
  return *spells[static_cast<std::size_t>(runtime::random() * static_cast<double>(spells.size()))];
}

void SpellFactory::ThrowSpell(SpellBase& spell) {
  if (CanSpell()) {
    spell.Play();
    instance()._canSpell = false;
  }
}

} // namespace game
