#pragma once

#include "game/Enemies/Animations/AnimationBase.h"
#include "game/Enemies/Animations/Trajectory.h"

namespace game {

class Malpa;

/// The flight of an enemy that a hit has thrown back ("odskok").
///
/// A death throw scores as it flies and ends on landing, as does a gorilla's knock-back. A monkey
/// that is knocked back lies dazed after it, open to another hit.
class OdskokAnimation final : public AnimationBase {
public:
  OdskokAnimation(Malpa& monkey, const Hit& hit, bool isDie = false);

  /// The hit that cut the daze short, if one did.
  const base::Ref<Hit>& hitWhileLying() const { return _hitWhileLying; }

  void Reset() override;

private:
  enum class Phase { Rising, Falling, Lying, Recovered };

  void onBegin() override;
  bool animate() override;
  bool fly();
  void tumble();
  void score();
  bool land();
  bool lie();
  void onHitWhileLying(Hit& hit);
  void recover();

  void keepWhistling();
  void playWhistle(const char* path, double volume, bool pausable);
  bool ownsWhistle() const;
  void stopWhistle() const;

  Malpa& _monkey;
  const bool _isDie;
  Trajectory _trajectory;
  Phase _phase = Phase::Rising;
  base::Ref<Hit> _hitWhileLying;

  int _starCounter = 0;
  /// Fills ever faster, and pays out a label each time it is full.
  double _scoreCounter = 0;
  double _scoreCounterStep = 0.5;
  unsigned _labels = 0;
};

} // namespace game
