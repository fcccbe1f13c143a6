// The moves of `Mlotek`: her swings and her jump.

#include "game/Animation/HamerAnimationPack.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/GameSound.h"
#include "ui/Animate.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using ui::Ease;

constexpr double baseSwingSeconds = 0.5;
constexpr double shortestReturnSeconds = 0.5;
/// The return takes the square of the power, up to 100, divided by this.
constexpr double returnSlowness = 6000;

/// A stretch of the jump, in seconds from its start.
struct Phase {
  double start;
  double length;

  template <class Part> auto move(const base::Ref<Part>& part, Ease ease) const {
    return ui::animate(part, length, ease).delay(start);
  }
};

// Each phase starts where the one before it ends, and the last ends at 1.5 seconds. A changed
// length means moving every later start, or moves of the same part would overlap or leave a gap.
constexpr Phase crouch{0, 0.3};
constexpr Phase spring{0.3, 0.2};
constexpr Phase rise{0.5, 0.25};
constexpr Phase fall{0.75, 0.25};
constexpr Phase land{1, 0.15};
constexpr Phase standUp{1.15, 0.1};
constexpr Phase hopUp{1.25, 0.125};
constexpr Phase hopDown{1.375, 0.125};

} // namespace

// Sets the angles directly, without an animation, in proportion to `share`: 0.5 puts both joints
// at half their full angle. Like the swings, it reads the settings of the hung hammer, so it
// throws before there is one.
void Mlotek::drawBack(double share) {
  const SwingAngles& swing = Settings().swing;
  _rig.mlotActor->setRotationX(swing.MlotActorMaxRotX * share);
  _rig.bodyActor->setRotationX(swing.BodyActorMaxRotX * share);
}

double Mlotek::AnimMlotAtackBackTime() {
  return baseSwingSeconds + Settings().AnimSpeedAddon();
}

// Both joints get the same duration and easing, so they start and arrive together. The three
// swings differ only in their target angles and their time.
base::Ref<HamerAnimationPack> Mlotek::createSwing(double arms, double body, double seconds) const {
  auto pack = base::make<HamerAnimationPack>();
  pack->add(ui::animate(_rig.mlotActor, seconds, Ease::In).rotationX(arms));
  // The hit is placed when the pack completes, and by then both joints must have arrived.
  pack->addLastAnimation(ui::animate(_rig.bodyActor, seconds, Ease::In).rotationX(body));
  pack->totalDuration = seconds;
  return pack;
}

base::Ref<HamerAnimationPack> Mlotek::CreateAnimMlotAtackBack() const {
  const SwingAngles& swing = Settings().swing;
  return createSwing(swing.MlotActorMaxRotX, swing.BodyActorMaxRotX, AnimMlotAtackBackTime());
}

base::Ref<HamerAnimationPack> Mlotek::CreateAnimMlotAtackFront() const {
  const SwingAngles& swing = Settings().swing;
  return createSwing(swing.MlotActorBoomRotX, swing.BodyActorBoomRotX, AnimMlotAtackFrontTime());
}

base::Ref<HamerAnimationPack> Mlotek::CreateAnimMlotPowrot(double sila) const {
  const double power = std::min(sila, 100.0);
  // Power 100 or more takes 10000 / 6000, about 1.67 seconds, and 60 takes 0.6. Below about 55 the
  // half-second minimum applies.
  return createSwing(0, 0, std::max(power * power / returnSlowness, shortestReturnSeconds));
}

base::Ref<HamerAnimationPack> Mlotek::CreateJump(const base::Callback<>& onBackToGround) {
  auto pack = base::make<HamerAnimationPack>();
  // Used for the crouch and the landing, which share the joint angles of a strike and differ only
  // in the pitch of the hammer mesh.
  const auto bend = [&](Phase phase, double hammerPitch) {
    const SwingAngles& swing = Settings().swing;
    pack->add(phase.move(_rig.mlotActor, Ease::Out).rotationX(swing.MlotActorBoomRotX));
    pack->add(phase.move(_rig.bodyActor, Ease::Out).rotationX(swing.BodyActorBoomRotX));
    pack->add(phase.move(mlotMesh, Ease::Out).rotationX(hammerPitch));
  };
  const auto straighten = [&](Phase phase) {
    pack->add(phase.move(_rig.mlotActor, Ease::In).rotationX(0));
    pack->add(phase.move(_rig.bodyActor, Ease::In).rotationX(0));
    pack->add(phase.move(mlotMesh, Ease::In).rotationX(0));
  };
  // `update` leaves the head alone while `_canLookAt` is false. That lasts from the start of the
  // spring to the end of the second hop, which covers each head move below.
  const base::Callback<> stopWatching{this, [this] { _canLookAt = false; }};
  const base::Callback<> watchAgain{this, [this] { _canLookAt = true; }};
  const base::Callback<> soundOn{this, &Mlotek::playJumpSound};
  const base::Callback<> soundOff{this, &Mlotek::releaseJumpSound};
  const auto& head = _rig.glowaMesh;

  bend(crouch, -100);

  straighten(spring);
  pack->add(
      spring.move(head, Ease::In).rotationX(-40).rotationY(0).rotationZ(0).onStart(stopWatching));

  pack->add(rise.move(_rig.mlotek, Ease::Out).y(120).onStart(soundOn));
  pack->add(rise.move(_rig.tail, Ease::Out).rotationX(-75));
  pack->add(rise.move(head, Ease::Out).rotationX(-80));

  pack->add(fall.move(_rig.mlotek, Ease::In).y(0));
  // The fall ends at 1 second, so this reports the landing while the bend, the straightening and
  // the small hop are still to come.
  pack->add(fall.move(_rig.legs, Ease::InOut).rotationX(-90).onComplete(onBackToGround));
  pack->add(fall.move(_rig.tail, Ease::InOut).rotationX(50).onComplete(soundOff));
  pack->add(fall.move(head, Ease::Out).rotationX(45));

  bend(land, -90);
  pack->add(land.move(_rig.tail, Ease::InOut).rotationX(0));
  pack->add(land.move(head, Ease::Out).rotationX(0));

  straighten(standUp);

  pack->add(hopUp.move(_rig.mlotek, Ease::Out).y(30));
  pack->add(hopUp.move(_rig.legs, Ease::Out).rotationX(0));
  // Ends later than the other moves, at 1.5 seconds, so nothing is still moving when the pack
  // completes.
  pack->addLastAnimation(hopDown.move(_rig.mlotek, Ease::In).y(0).onComplete(watchAgain));

  // This is 1.25 seconds, the start of the small hop, and not the 1.5 at which the last move ends.
  pack->totalDuration = hopUp.start;
  return pack;
}

void Mlotek::playMoves(std::initializer_list<Move> moves) {
  base::Ref<HamerAnimationPack> first;
  // Goes backwards so that each pack can be linked to the next one that exists. For A, an empty
  // move and C, C gets no successor, A gets C, and `first` ends as A. The callback of an empty
  // move is left out with it.
  for (auto move = std::rbegin(moves); move != std::rend(moves); ++move) {
    if (move->pack) {
      move->pack->onComplete = move->onComplete;
      move->pack->nextPack = std::exchange(first, move->pack);
    }
  }
  // At least one move must have a pack.
  first->play();
}

void Mlotek::playJumpSound() {
  constexpr double startMilliseconds = 150;
  // A sound left from an earlier jump is disposed of before its reference is replaced.
  releaseJumpSound();
  _jumpSound = base::make<GameSound>("/music/inne/fly/fly.mp3");
  _jumpSound->play(startMilliseconds, 1, 0.5);
}

// Clearing the reference makes a second call harmless, as when the sound was already released at
// the end of a fall.
void Mlotek::releaseJumpSound() {
  if (_jumpSound) {
    _jumpSound->dispose();
    _jumpSound = nullptr;
  }
}

} // namespace game
