#pragma once

#include "scene/Node.h"

#include <vector>

namespace scene {
class Material;
class Mesh;
} // namespace scene

namespace game {

class DieAnimationSequencer;
class EnemyBase;
class Malpa;

/// What a strike does to the ground for a short while. A hit never looks for enemies: each enemy
/// asks it whether it is reached, whether it is smashed, how far it flies and how it dies.
///
/// Make one with `Hit::launch<StandardHit>(...)`. It may be kept, and asked, after it has ended.
class Hit : public scene::Node {
public:
  /// Builds a hit and makes it live.
  template <std::derived_from<Hit> Kind, class... Args>
  static base::Ref<Kind> launch(Args&&... args) {
    auto hit = base::make<Kind>(std::forward<Args>(args)...);
    hit->goLive();
    return hit;
  }

  int Strength() const { return Sila; }
  /// The power of the strike behind it: 0 to a little over 100.
  double StrengthPercent() const { return _percent; }
  /// Whether every enemy it reaches dies, even one that other hits only knock back.
  virtual bool forceKill() const { return false; }

  /// Whether the hit reaches the enemy now. Each yes within smash distance counts as a smash.
  bool IsInRange(EnemyBase& target);
  virtual bool isSmash(const scene::Node& target);

  void Kill(scene::Node& target);
  bool isKilled(const scene::Node& target) const { return _targets.contains(target); }
  /// Kills an enemy, or something that one wears, and says how it dies.
  base::Ref<DieAnimationSequencer> getDieAnimator(scene::Node& target);

  /// The velocity of the knock-back: x and z away from the hit, y upward.
  virtual base::Vec3 GetHitMoveVector(const scene::Node& object) const;

  /// Once per game frame while it is live.
  virtual void Animate() {}

protected:
  /// Nodes that a hit remembers, each once. They point back at their hit, so it holds them weakly.
  class Victims {
  public:
    void add(const scene::Node& node);
    bool contains(const scene::Node& node) const;
    const std::vector<base::Weak<const scene::Node>>& nodes() const { return _nodes; }

  private:
    std::vector<base::Weak<const scene::Node>> _nodes;
  };

  /// The radius of the ring and of the wave at scale 1.
  static constexpr double unitRadius = 50;

  /// A strength below 20 counts as 20.
  Hit(base::Ref<scene::Mesh> hitMesh, double sila, double percent);

  /// The hit is live and the hammer's extra has seen it: start its effects and animations.
  virtual void start() = 0;
  virtual bool isInRange(const scene::Node& target) const = 0;
  virtual base::Ref<DieAnimationSequencer> getSpecificAnimator(scene::Node& target) = 0;

  /// Puts the hit on the ground at `point`'s x and z.
  void standAt(const base::Vec3& point);
  /// Turns its z axis towards a point of the scene, and then `degrees` further, staying level.
  void face(const base::Vec3& point, double degrees);
  const base::Ref<scene::Material>& hitMat() const;
  /// The end of an enemy: flattened, or else thrown away.
  base::Ref<DieAnimationSequencer> killMonkey(Malpa& monkey, bool smashed);
  /// The end of what an enemy wore. Anything else is an error.
  base::Ref<DieAnimationSequencer> knockOff(scene::Node& wornExtra);

  /// Ends the hit and reports its combo. Each kind calls it once.
  void remove();

  int Sila;

private:
  void goLive();
  void countSmash(EnemyBase& target);

  base::Ref<scene::Mesh> _hitMesh;
  double _percent;
  /// Killed, or found within smash distance.
  Victims _targets;
  Victims _smashObjects;
};

} // namespace game
