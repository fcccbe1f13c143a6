/*
 * Passes static requests from the game on to the effects owned by the current factory. Requests
 * look the factory up through a weak reference, either by effects or, for particles, by
 * particleEffects, which also checks the frame rate. Start, Stop and clear instead act on the
 * effects of the object they are called on, through the list of base pointers.
 */
#include "game/Efekty/EfektyFactory.h"

#include "game/Efekty/BananaEffect.h"
#include "game/Efekty/BoomEffect.h"
#include "game/Efekty/DustEffect.h"
#include "game/Efekty/EarthQuakeEffect.h"
#include "game/Efekty/ExplosionEffect.h"
#include "game/Efekty/FlysEffect.h"
#include "game/Efekty/GoldEffect.h"
#include "game/Efekty/SnowEffect.h"
#include "game/Efekty/StarEffect.h"
#include "game/World.h"

#include <algorithm>

namespace game {
namespace {

constexpr int minFps = 40;

base::Weak<EfektyFactory> theFactory;

} // namespace

struct EfektyFactory::Effects {
  // Comes first because members are built in this order and the effects below are made from
  // *level. World::scene must therefore be set before a factory is made.
  base::Ref<scene::Node> level = World::scene;
  BoomEffect boom{*level};
  StarEffect stars{*level};
  DustEffect dust{*level};
  SnowEffect snow{*level};
  GoldEffect gold{*level};
  ExplosionEffect explosion{*level};
  EarthQuakeEffect quake{*level};
  FlysEffect flys{*level};
  BananaEffect bananas{*level};
  // Start, Stop and clear reach the effects only through this list, so a new effect must be added
  // here too.
  std::array<Effect*, 9> all{&stars,     &boom,  &dust, &snow,   &gold,
                             &explosion, &quake, &flys, &bananas};
};

EfektyFactory::EfektyFactory() : _effects(std::make_unique<Effects>()) {
  // The newest factory receives the requests from now on.
  theFactory = this;
}

// Defined here, where Effects is a complete type, because the unique_ptr has to delete it.
EfektyFactory::~EfektyFactory() = default;

EfektyFactory::Effects* EfektyFactory::effects() {
  return theFactory ? theFactory->_effects.get() : nullptr;
}

EfektyFactory::Effects* EfektyFactory::particleEffects() {
  return theFactory && EventCenterEngine::Fps() > minFps ? effects() : nullptr;
}

void EfektyFactory::Start() {
  std::ranges::for_each(_effects->all, &Effect::Start);
}

void EfektyFactory::Stop() {
  std::ranges::for_each(_effects->all, &Effect::Stop);
}

void EfektyFactory::clear() {
  std::ranges::for_each(_effects->all, &Effect::clear);
}

void EfektyFactory::Boom(const base::Vec3& pos, int sila) {
  // A `sila` of 60 asks for 6 puffs with a radius of 30, and one below 10 asks for none. The clamp
  // to 0 keeps a negative strength from becoming a huge unsigned count. At a low frame rate the
  // ring is skipped but the mark still appears.
  DustCircle(pos, sila / 2.0, static_cast<unsigned>(std::max(sila, 0) / 10));
  if (Effects* all = effects()) {
    all->boom.BoomPlane(pos, sila);
  }
}

void EfektyFactory::EarthQuake(double duration, double power) {
  if (Effects* all = effects()) {
    all->quake.Quake(duration, power);
  }
}

void EfektyFactory::GoldVulcan(const base::Vec3& pos, double promien, unsigned goldCount) {
  // Not tied to the frame rate, because landing coins add to the collected gold.
  if (Effects* all = effects()) {
    all->gold.GoldVulcan(pos, promien, goldCount);
  }
}

void EfektyFactory::BananaVulcan(const base::Vec3& pos, unsigned bananaCount) {
  if (Effects* all = effects()) {
    all->bananas.BananaVulcan(pos, bananaCount);
  }
}

void EfektyFactory::Explode(const base::Vec3& pos) {
  if (Effects* all = effects()) {
    all->explosion.Explode(pos);
  }
}

void EfektyFactory::Snow(bool snow) {
  if (Effects* all = effects()) {
    all->snow.Snows(snow);
  }
}

void EfektyFactory::ButerflyEffect(bool play, int count) {
  if (Effects* all = effects()) {
    // A count of 0 still replaces the flock, which removes the butterflies already there.
    all->flys.Play(play ? count : 0);
  }
}

void EfektyFactory::Dust(const base::Vec3& pos, double radius, unsigned ile) {
  if (Effects* all = particleEffects()) {
    all->dust.Dust(pos, radius, ile);
  }
}

void EfektyFactory::DustCircle(const base::Vec3& pos, double radius, unsigned ile) {
  if (Effects* all = particleEffects()) {
    all->dust.DustCircle(pos, radius, ile);
  }
}

void EfektyFactory::StarHit(const base::Vec3& pos) {
  if (Effects* all = particleEffects()) {
    all->stars.StarHit(pos);
  }
}

void EfektyFactory::Star(const base::Vec3& pos, double radius, unsigned ile, double scale,
                         double duration, bool random) {
  if (Effects* all = particleEffects()) {
    all->stars.Stars(pos, radius, ile, scale, duration, random);
  }
}

} // namespace game
