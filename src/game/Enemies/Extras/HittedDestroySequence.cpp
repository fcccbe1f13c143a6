/*
 * Chains the two stages of a knocked-off item's end. The flight starts with the sequence, and its
 * completion calls `landed`, which plays the sound and hands over to the closing fade.
 */
#include "game/Enemies/Extras/HittedDestroySequence.h"

#include "game/Enemies/Animations/WhiteFade.h"
#include "game/Enemies/Extras/ExtrasBase.h"
#include "game/Enemies/Extras/HittedDestroy.h"
#include "game/Music/SoundSlot.h"

namespace game {
namespace {

/// Shared by all items.
SoundSlot fallSound;

} // namespace

HittedDestroySequence::HittedDestroySequence(const base::Ref<Hit>& hit, ExtrasBase& item)
    : DieAnimationSequencer(hit), _item(item) {
  play(base::make<HittedDestroy>(item, *hit), {this, &HittedDestroySequence::landed});
}

void HittedDestroySequence::landed() {
  fallSound.playIfFree("/music/inne/bike/fallen.mp3");
  endWith(base::make<StandardDestroy>(_item));
}

} // namespace game
