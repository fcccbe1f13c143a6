/*
 * Rides until a hit: without a next sequencer, or on a deadly hit, the rider dies; otherwise the
 * knock-back plays first and its end hands over.
 */
#include "game/Enemies/Animations/StandardJazda.h"

#include "game/Enemies/Animations/JazdaAnimation.h"
#include "game/Enemies/Animations/OdskokAnimation.h"

namespace game {

void StandardJazda::onBegin() {
  move(base::make<JazdaAnimation>(_monkey));
}

void StandardJazda::onHit(Hit& hit) {
  if (!_nextSequenceObj || isDeadly(hit)) {
    die(hit);
  } else {
    play(base::make<OdskokAnimation>(_monkey, hit), {this, [this] { handOver(_nextSequenceObj); }});
  }
}

} // namespace game
