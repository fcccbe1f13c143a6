#pragma once

#include "game/Enemies/Animations/DieAnimationSequencer.h"

namespace game {

class ExtrasBase;

/// The end of an item that a hit has knocked off: it flies away, lands and fades.
class HittedDestroySequence final : public DieAnimationSequencer {
public:
  HittedDestroySequence(const base::Ref<Hit>& hit, ExtrasBase& item);

private:
  void landed();

  ExtrasBase& _item;
};

} // namespace game
