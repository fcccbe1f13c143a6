#pragma once

#include "base/Math.h"
#include "base/Object.h"

namespace game {

/// The way to every visual effect of a level. Requests do nothing while there is no factory.
class EfektyFactory final : public base::Object {
public:
  /// Builds the effects and their pools for the level scene.
  EfektyFactory();
  ~EfektyFactory() override;

  /// The effects move only between these two.
  void Start();
  void Stop();
  /// Takes whatever a play has left out of the scene.
  void clear();

  /// A fading mark on the ground and a ring of dust, both sized by the hit's strength.
  static void Boom(const base::Vec3& pos, int sila);
  /// Shakes the camera, by `power` units at first, for `duration` seconds.
  static void EarthQuake(double duration, double power);
  /// Throws coins, which are collected as they land.
  static void GoldVulcan(const base::Vec3& pos, double promien, unsigned goldCount);
  /// The fountain that counts the bananas left at the end.
  static void BananaVulcan(const base::Vec3& pos, unsigned bananaCount);
  /// A rocket's blast, unless one is running.
  static void Explode(const base::Vec3& pos);
  static void Snow(bool snow);
  /// A new flock of `count` butterflies, or none.
  static void ButerflyEffect(bool play, int count = 0);

  // These are only for show, and are skipped at 40 frames a second or fewer.

  /// Puffs that rise.
  static void Dust(const base::Vec3& pos, double radius, unsigned ile);
  /// Puffs that spread outward.
  static void DustCircle(const base::Vec3& pos, double radius, unsigned ile);
  static void StarHit(const base::Vec3& pos);
  /// Stars that grow and shrink; `duration` stretches their life and `random` varies it.
  static void Star(const base::Vec3& pos, double radius, unsigned ile, double scale = 1,
                   double duration = 1, bool random = false);

private:
  struct Effects;
  /// Null without a factory.
  static Effects* effects();
  /// Also null while the game runs too slowly for particles.
  static Effects* particleEffects();

  std::unique_ptr<Effects> _effects;
};

} // namespace game
