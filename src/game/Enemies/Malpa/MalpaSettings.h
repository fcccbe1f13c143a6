#pragma once

#include "base/Object.h"
#include "game/Constants/TimeOfDay.h"
#include "game/Enemies/Malpa/MonkeyTypes.h"

#include <glm/vec2.hpp>

#include <vector>

namespace game {

class AnimationSequencer;
class Malpa;

/// One enemy's spawn record: when it enters, what it is and where it goes.
///
/// It is made from level-data units and keeps them divided by 1.6; `Data` then scales the record to
/// world units, once.
class MalpaSettings {
public:
  /// Points on the ground; the second coordinate is z.
  using Path = std::vector<glm::dvec2>;

  static constexpr unsigned waveCount = 4;

  /// `path` lists the points after the spawn point.
  MalpaSettings(unsigned fala, TimeOfDay pora, unsigned delay, MonkeyMeshTypes meshType, double x,
                double z, MonkeyHitTypes dodatki, MonkeyMoveTypes TypMalpy, unsigned ileBananow,
                Path path);

  /// Builds what moves the enemy and decides how it takes a hit. That puts on its helmet, and lifts
  /// a parachutist to its starting height.
  static base::Ref<AnimationSequencer> getAnimationSequencer(Malpa& m, const MalpaSettings& ms);
  /// The gold that smashing this enemy adds to the coins it spills.
  static unsigned getGoldNumberForMonkey(const MalpaSettings& ms);

  /// Unpaused milliseconds from the release of the wave to the enemy's entry.
  double Delay() const { return _delay; }

  /// The wave, from 0.
  unsigned fala;
  TimeOfDay pora;
  MonkeyMeshTypes MeshType;
  double x;
  double z;
  MonkeyHitTypes dodatki;
  MonkeyMoveTypes TypChodzenia;
  /// Bananas it takes at the centre; a gorilla takes two regardless.
  unsigned ileBananow;
  /// Never empty: it starts with the spawn point.
  Path path;

private:
  unsigned _delay;
};

} // namespace game
