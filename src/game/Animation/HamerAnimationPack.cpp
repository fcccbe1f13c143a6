/*
 * Collects tweens, tracks the one whose completion stands for the whole move, and starts or
 * finishes them together. Both play and stop go through release, which empties the pack, so a
 * second call finds nothing to do.
 */
#include "game/Animation/HamerAnimationPack.h"

#include "game/Animation/Animations.h"
#include "game/Utils/VectorUtils.h"

#include <utility>

namespace game {

void HamerAnimationPack::add(const base::Ref<ui::Tween>& tween) {
  if (!VectorUtils::contains(_tweens, tween)) {
    _tweens.push_back(tween);
    considerAsEnd(tween);
  }
}

void HamerAnimationPack::addLastAnimation(const base::Ref<ui::Tween>& tween) {
  VectorUtils::addOnce(_tweens, tween);
  _end = tween;
}

void HamerAnimationPack::remove(const base::Ref<ui::Tween>& tween) {
  // Compared first, because tween may refer to an entry that the erase below moves; the copy made
  // there guards the erase itself for the same reason.
  const bool wasEnd = tween == _end;
  std::erase(_tweens, base::Ref<ui::Tween>(tween));
  if (wasEnd) {
    _end = nullptr;
    for (const auto& remaining : _tweens) {
      considerAsEnd(remaining);
    }
  }
}

void HamerAnimationPack::play() {
  for (const auto& tween : release()) {
    Animations::AddToMlotek(tween);
  }
}

void HamerAnimationPack::stop() {
  for (const auto& tween : release()) {
    tween->finish();
  }
}

void HamerAnimationPack::considerAsEnd(const base::Ref<ui::Tween>& tween) {
  // The strict comparison keeps the earlier of equals: for 0.3, 0.5 and 0.5 seconds the second
  // tween is the end.
  if (!_end || tween->totalTime() > _end->totalTime()) {
    _end = tween;
  }
}

std::vector<base::Ref<ui::Tween>> HamerAnimationPack::release() {
  // From here on the end tween holds the pack, and the pack holds no tween.
  if (const auto end = std::exchange(_end, nullptr)) {
    end->onComplete = {this, [pack = base::share(this), own = end->onComplete] {
                         pack->onComplete();
                         own();
                         if (pack->nextPack) {
                           pack->nextPack->play();
                         }
                       }};
  }
  return std::exchange(_tweens, {});
}

} // namespace game
