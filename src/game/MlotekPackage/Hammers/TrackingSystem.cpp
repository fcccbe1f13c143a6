/*
 * Matches arrows to monkeys on each update by moving the arrows still wanted into a new list, so
 * that whatever stays in the old one is stale.
 */
#include "game/MlotekPackage/Hammers/TrackingSystem.h"

#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Hammers/ExtraArrow.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/World.h"

#include <algorithm>

namespace game {

void TrackingSystem::Update() {
  std::vector<base::Ref<ExtraArrow>> wanted;
  for (const auto& monkey : Poziom::AktywneMalpy()) {
    if (monkey->IsKilled()) {
      continue;
    }
    const auto tracked = std::ranges::find_if(
        _arrows, [&](const auto& arrow) { return arrow->enemy.get() == monkey.get(); });
    if (tracked == _arrows.end()) {
      World::scene->addChild(wanted.emplace_back(base::make<ExtraArrow>(_material, *monkey)));
    } else {
      wanted.push_back(*tracked);
      // Out of the old list, the arrow escapes the Clear below.
      _arrows.erase(tracked);
    }
    wanted.back()->Update();
  }
  // The arrows left belong to monkeys that were killed or are no longer active.
  Clear();
  _arrows = std::move(wanted);
}

void TrackingSystem::Clear() {
  for (const auto& arrow : _arrows) {
    arrow->dispose();
  }
  _arrows.clear();
}

} // namespace game
