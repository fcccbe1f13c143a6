#pragma once

#include "base/Signal.h"
#include "game/Enemies/EnemyBase.h"
#include "game/Enemies/Malpa/MalpaSettings.h"
#include "game/Enemies/Paths/PathHandler.h"
#include "scene/Billboard.h"
#include "ui/Tween.h"

#include <optional>
#include <vector>

namespace game {

class AnimationSequencer;
class Hit;
class MyTimer;
class Poziom;

/// A thief ("malpa" is a monkey): a monkey, a gorilla or a rocket monkey, as its record says.
///
/// Enemies are pooled. One life runs `UseSettings`, `Dodaj`, a step in each game frame, and
/// `remove`; `reset` cuts it short at any point.
class Malpa final : public EnemyBase {
public:
  /// Added to every point that an enemy turns to.
  static constexpr base::Vec3 yLookAtVector{0, 16, 0};

  Malpa();

  // For the level and the pool.

  /// The record must outlive the enemy's use of it.
  void UseSettings(Poziom& level, const MalpaSettings& record);
  /// Enters `container` after the record's delay. Only the first call in a life counts.
  void Dodaj(scene::Node& container);
  /// Take up and stop the step of each game frame.
  void Start();
  void Stop();
  /// Leaves the level. The bananas of a killed carrier go back.
  void remove();
  /// Leaves the level and gives its bananas back, killed or not.
  void terminate();
  /// Back to the pool, telling nobody.
  void reset();
  void removeFromWave() { _isInWave = false; }
  /// Lets go of the bananas that it carries. Each is left with its position in the scene.
  std::vector<base::Ref<scene::Billboard>> resetBanany();
  void addOnRemovedListener(const base::Callback<>& listener) { _onRemoveListeners.add(listener); }
  void removeOnRemovedListener(const base::Callback<>& listener) {
    _onRemoveListeners.remove(listener);
  }

  const MalpaSettings& Settings() const { return *_settings; }
  bool isGorilla() const;
  /// Its delay is over and it is in the level.
  bool hasEntered() const { return _dodany; }
  /// Still on its way to the bananas.
  bool AtakPhase() const { return _atak; }
  bool WasHitted() const { return _wasHitted; }
  bool IsKilled() const { return _isKilled; }
  bool IsInWave() const { return _isInWave; }
  /// Inside the playing field.
  bool isInRange() const;
  /// The bananas that it carries.
  unsigned IleBananow() const;
  /// What its kind adds to the coins of a smash.
  unsigned CoinsForSmash() const;

  // For its animations and the hits.

  /// Whether it turns to each new point of its path.
  bool lookAtPathPoint = false;

  /// This frame's move, to be subtracted from the position; none when the path has run out.
  std::optional<base::Vec3> MoveVector() const;
  std::size_t CurentPathIndex() const { return _pathHandler.curentPathIndex(); }
  /// It has been moved off its path, and aims again from where it is.
  void PathIsDirty();
  /// The share of a path step that it covers in a frame.
  double getSpeed() const;
  /// `World::gravity` and what its items add; see there.
  double getGravity() const;
  /// The height of the ground under it.
  double groundY() const;
  base::Vec3 getBananPosition(unsigned i) const;

  void Kill(Hit& hit);
  void playFallen() const;
  void playJumpSound() const;

private:
  void enter();
  void anim();
  void followPath();
  void turnToPathPoint();
  bool hasReachedCentre() const;
  void takeBananas();
  void showNoBananaSign();
  void hideNoBananaSign();
  void onHit(Hit& hit);

  base::Weak<Poziom> _poziom;
  const MalpaSettings* _settings = nullptr;
  base::Ref<AnimationSequencer> _animation;
  base::Signal<> _onRemoveListeners;

  PathHandler _pathHandler;
  std::optional<base::Vec3> _moveVector;
  /// The point of the path that it last turned to.
  std::optional<base::Vec3> _curentPathPoint;

  base::Ref<scene::Node> _bananyContainer = base::make<scene::Node>();
  base::Ref<scene::Node> _overHeadSpriteContainer = base::make<scene::Node>();
  ui::TweenSlot _noBananaSpriteAnim;

  base::Weak<scene::Node> _scene;
  base::Ref<MyTimer> _startTimer;
  bool _dodawany = false;
  bool _dodany = false;
  bool _atak = true;
  bool _wasHitted = false;
  bool _isKilled = false;
  bool _isInWave = false;
};

} // namespace game
