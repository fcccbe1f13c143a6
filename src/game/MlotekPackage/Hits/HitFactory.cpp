/*
 * Holds the live hits and steps them from the game's frame event. The frame listener comes with an
 * added hit and goes when the list empties, and that is also when the stop listeners are called.
 * Clearing takes the same removal path, one hit after another.
 */
#include "game/MlotekPackage/Hits/HitFactory.h"

#include "game/Animation/Animations.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/World.h"

#include <algorithm>

namespace game {
namespace {

std::vector<base::Ref<Hit>> hitsList;
base::Signal<> onStop;

bool isLive(const base::Ref<Hit>& hit) {
  return std::ranges::find(hitsList, hit) != hitsList.end();
}

void animateHits() {
  if (Animations::Paused()) {
    return;
  }
  // A hit may leave the list during its own step.
  for (const auto& hit : std::vector(hitsList)) {
    // The copy still holds a hit that another hit's step removed this frame, so each is looked up
    // again before its turn.
    if (isLive(hit)) {
      hit->Animate();
    }
  }
}

} // namespace

void HitFactory::AddHit(const base::Ref<Hit>& hit) {
  if (!isLive(hit)) {
    EventCenterEngine::instance().gameEnterFrame.add(&animateHits);
    World::scene->addChild(hit);
    hitsList.push_back(hit);
  }
}

void HitFactory::RemoveHit(Hit& hit) {
  // Erasing drops the list's reference; this one keeps `hit` alive for the call that follows.
  const auto held = base::share(&hit);
  std::erase(hitsList, held);
  hit.removeFromParent();
  if (hitsList.empty()) {
    EventCenterEngine::instance().gameEnterFrame.remove(&animateHits);
    onStop.dispatch();
  }
}

void HitFactory::Clear() {
  while (!hitsList.empty()) {
    RemoveHit(*hitsList.front());
  }
}

base::Ref<Hit> HitFactory::IsHitted(EnemyBase& target) {
  const auto hit =
      std::ranges::find_if(hitsList, [&](const auto& live) { return live->IsInRange(target); });
  return hit == hitsList.end() ? nullptr : *hit;
}

std::size_t HitFactory::liveCount() {
  return hitsList.size();
}

void HitFactory::addOnStopListener(const base::Callback<>& listener) {
  onStop.add(listener);
}

void HitFactory::removeOnStopListener(const base::Callback<>& listener) {
  onStop.remove(listener);
}

} // namespace game
