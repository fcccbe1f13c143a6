/*
 * Chooses the sequencer that drives an enemy, going by its model first, then a monkey's helmet,
 * then the way it travels. Where a bike or parachute sequencer is given a walk, that walk is built
 * first and handed over. A null from the helpers stands for an unknown value, and the public
 * method turns it into an exception, so its callers get a sequencer or an error.
 */
#include "base/Error.h"
#include "game/Enemies/Animations/ChodzenieGoryla.h"
#include "game/Enemies/Animations/RocketMoveSequence.h"
#include "game/Enemies/Animations/StandardChodzenie.h"
#include "game/Enemies/Animations/StandardChodzenieArmored.h"
#include "game/Enemies/Animations/StandardFly.h"
#include "game/Enemies/Animations/StandardJazda.h"
#include "game/Enemies/Malpa/MalpaSettings.h"

#include <string>

namespace game {
namespace {

using Sequencer = base::Ref<AnimationSequencer>;

Sequencer gorillaSequencer(Malpa& m, MonkeyMoveTypes movement) {
  // Built for each movement: it is either wrapped or returned as it is.
  Sequencer walk = base::make<ChodzenieGoryla>(m);
  if (movement == MonkeyMoveTypes::JAZDA) {
    return base::make<StandardJazda>(m, walk);
  }
  if (movement == MonkeyMoveTypes::LATANIE) {
    return base::make<StandardFly>(m, walk);
  }
  // Any other movement value ends up here as well, so a gorilla, unlike a monkey, does not yield
  // null for an unknown one.
  return walk;
}

Sequencer plainMonkeySequencer(Malpa& m, MonkeyMoveTypes movement) {
  switch (movement) {
  case MonkeyMoveTypes::CHODZENIE:
    return base::make<StandardChodzenie>(m);
  case MonkeyMoveTypes::JAZDA:
    return base::make<StandardJazda>(m);
  case MonkeyMoveTypes::LATANIE:
    return base::make<StandardFly>(m, base::make<StandardChodzenie>(m));
  }
  // Reached only by a number outside the enumeration, which a cast from level data can produce.
  return nullptr;
}

Sequencer helmetMonkeySequencer(Malpa& m, MonkeyMoveTypes movement) {
  switch (movement) {
  case MonkeyMoveTypes::CHODZENIE:
    return base::make<StandardChodzenieArmored>(m);
  case MonkeyMoveTypes::JAZDA:
    // The hit that takes the bike takes the helmet too, so the walk has no knock-back to spare.
    return base::make<StandardJazda>(m, base::make<StandardChodzenieArmored>(m, 0));
  case MonkeyMoveTypes::LATANIE:
    // The walk is an argument, so its constructor has finished with the enemy before the
    // parachute's begins.
    return base::make<StandardFly>(m, base::make<StandardChodzenieArmored>(m));
  }
  return nullptr;
}

/// Null for a record with a value that has no meaning.
Sequencer sequencerFor(Malpa& m, const MalpaSettings& ms) {
  switch (ms.MeshType) {
  case MonkeyMeshTypes::ROCKET:
    // The helmet and movement values are not looked at for a rocket.
    return base::make<RocketMoveSequence>(m);
  case MonkeyMeshTypes::GORILA:
    return gorillaSequencer(m, ms.TypChodzenia);
  case MonkeyMeshTypes::MONKEY:
    switch (ms.dodatki) {
    case MonkeyHitTypes::EMPTY_MONKEY:
      return plainMonkeySequencer(m, ms.TypChodzenia);
    case MonkeyHitTypes::MONKEY_WITH_HELMET:
      return helmetMonkeySequencer(m, ms.TypChodzenia);
    }
  }
  return nullptr;
}

} // namespace

base::Ref<AnimationSequencer> MalpaSettings::getAnimationSequencer(Malpa& m,
                                                                   const MalpaSettings& ms) {
  Sequencer sequencer = sequencerFor(m, ms);
  if (!sequencer) {
    throw base::Error(
        "Can't return sequencer for monkey type: " + std::to_string(static_cast<int>(ms.dodatki)) +
        " and movement type: " + std::to_string(static_cast<int>(ms.TypChodzenia)));
  }
  return sequencer;
}

} // namespace game
