/*
 * Plays an end-of-level reaction by queueing tweens on the heroine's hammer group. `play` sets the
 * run count, starts a sound and picks a variant by star count. Each variant first calls
 * `beginRun`, which gives the callback that starts the same variant again, or null on the last
 * run. The variant hangs that callback on its final step, so the runs follow one another without a
 * timer. Some variants leave the pose unfinished between runs and return to rest only when the
 * callback is null.
 */
#include "game/MlotekPackage/MoodAnimator.h"

#include "game/Animation/Animations.h"
#include "game/Animation/HamerAnimationPack.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "runtime/Random.h"
#include "ui/Animate.h"

namespace game {
namespace {

using ui::animate;
using ui::Ease;

constexpr int runs = 5;

/// Animations that follow one another on the hammer group.
class Chain {
public:
  // The first step becomes the head of the chain; a later one is linked behind the step before it.
  Chain& then(const base::Ref<ui::Tween>& step) {
    (_last ? _last->next : _first) = step;
    _last = step;
    return *this;
  }

  // Needs at least one step, because the completion is set on the last one. It replaces a
  // completion which that step already had. Only the first step is added, and the others are
  // reached through `next`.
  void play(const base::Callback<>& onComplete = {}) const {
    _last->onComplete = onComplete;
    Animations::AddToMlotek(_first);
  }

private:
  base::Ref<ui::Tween> _first;
  base::Ref<ui::Tween> _last;
};

/// Turns to each angle in turn: briskly away from 0, and gathering speed back to it.
template <class Turn> Chain rock(Turn turnTo, std::initializer_list<double> angles) {
  Chain chain;
  for (const double angle : angles) {
    chain.then(turnTo(angle, angle == 0 ? Ease::In : Ease::Out));
  }
  return chain;
}

} // namespace

// Resets the count before the variant starts, since the variant counts its first run at once.
void MoodAnimator::play(unsigned stars) {
  _moodAnimLoopCount = runs;
  const double chance = runtime::random();
  switch (stars) {
  case 0:
    _moodSound.playInstead("/music/inne/mood/w0.mp3");
    return Sad1();
  case 1:
    _moodSound.playInstead("/music/inne/mood/w1.mp3", 0.4);
    return Happy4();
  case 2:
    _moodSound.playInstead("/music/inne/mood/w2.mp3", 0.6);
    return chance < 0.5 ? Happy1() : Happy3();
  default:
    _moodSound.playInstead("/music/inne/mood/w3.mp3");
    // One draw is split into ranges: below 0.3 a jump, from 0.3 up to 0.6 the swings, and from 0.6
    // the turning jumps.
    return chance < 0.3 ? Happy2() : chance < 0.6 ? Happy5() : Happy6();
  }
}

base::Callback<> MoodAnimator::beginRun(Variant variant) {
  // With five runs the count goes 4, 3, 2, 1, 0, and the fifth call returns null. After `stop` the
  // count falls from -1 to -2, so a run that was already due also gets null and ends the dance,
  // while `isActive` stays false.
  return --_moodAnimLoopCount > 0 ? base::Callback<>(this, variant) : nullptr;
}

// The variants that follow this with head moves change only its pitch, roll or sideways place, so
// an earlier turn of the head would otherwise remain.
void MoodAnimator::faceForward() const {
  Animations::AddToMlotek(animate(_mlotek.rig().glowaMesh, 0.3).rotationY(0));
}

void MoodAnimator::starBurst() const {
  EfektyFactory::Star(_mlotek.scenePosition() + base::Vec3(0, 60, 0), 200, 25, 0.5, 2, true);
}

void MoodAnimator::Sad1() {
  const auto again = beginRun(&MoodAnimator::Sad1);
  const auto& head = _mlotek.rig().glowaMesh;
  faceForward();
  Chain chain;
  chain.then(animate(head, 0.75, Ease::Out).rotationX(70))
      .then(animate(head, 0.25, Ease::Out).rotationZ(-25));
  for (const double roll : {25, -25, 25}) {
    chain.then(animate(head, 0.5, Ease::Out).rotationZ(roll));
  }
  chain.then(animate(head, 0.25, Ease::Out).rotationZ(0));
  // The head stays bowed at 70 between runs, and only the last run lifts it again.
  if (!again) {
    chain.then(animate(head, 0.75, Ease::Out).rotationX(0));
  }
  chain.play(again);
}

void MoodAnimator::Happy1() {
  const auto again = beginRun(&MoodAnimator::Happy1);
  const MlotekRig& rig = _mlotek.rig();
  faceForward();
  const auto turnArms = [&](double angle, Ease ease) {
    return animate(rig.mlotActor, 0.3, ease).rotationY(angle);
  };
  const auto rollHead = [&](double angle, Ease ease) {
    return animate(rig.glowaMesh, 0.3, ease).rotationZ(angle);
  };
  rock(turnArms, {-30, 0, 30, 0}).play(again);
  // Runs beside the arms for the same 1.2 seconds. Only the arms' chain carries the callback, as a
  // second one would start and count every following run twice.
  rock(rollHead, {-20, 0, 20, 0}).play();
}

void MoodAnimator::Happy2() {
  const auto again = beginRun(&MoodAnimator::Happy2);
  const auto jump = _mlotek.CreateJump({this, &MoodAnimator::starBurst});
  jump->onComplete = again;
  jump->play();
}

void MoodAnimator::Happy3() {
  const auto again = beginRun(&MoodAnimator::Happy3);
  const auto& head = _mlotek.rig().glowaMesh;
  faceForward();
  Animations::AddToMlotek(animate(head, 0.2, Ease::Out).rotationX(-60));
  const auto rollHead = [&](double angle, Ease ease) {
    return animate(head, 0.2, ease).rotationZ(angle);
  };
  // Stops at 20 rather than 0, so the next run swings straight on to -20. The last run adds the
  // way back to 0 and then levels the head.
  Chain chain = rock(rollHead, {-20, 0, 20, 0, -20, 0, 20});
  if (!again) {
    chain.then(rollHead(0, Ease::In)).then(animate(head, 0.4, Ease::Out).rotationX(0));
  }
  chain.play(again);
}

void MoodAnimator::Happy4() {
  const auto again = beginRun(&MoodAnimator::Happy4);
  faceForward();
  Chain chain;
  // The last position is 0, so every run ends at rest and the final one needs no extra step.
  for (const double x : {0.3, -0.3, 0.3, -0.3, 0.3, -0.3, 0.3, 0.0}) {
    chain.then(animate(_mlotek.rig().glowaMesh, 0.2, Ease::InOutBounce).x(x));
  }
  chain.play(again);
}

void MoodAnimator::Happy5() {
  const auto again = beginRun(&MoodAnimator::Happy5);
  const base::Callback<> stars{this, &MoodAnimator::starBurst};
  Mlotek::playMoves({{_mlotek.CreateAnimMlotAtackFront(), stars},
                     {_mlotek.CreateAnimMlotAtackBack(), stars},
                     {_mlotek.CreateAnimMlotAtackFront(), stars},
                     {_mlotek.CreateAnimMlotAtackBack(), again ? again : stars},
                     {again ? nullptr : _mlotek.CreateAnimMlotPowrot(0)}});
}

void MoodAnimator::Happy6() {
  const auto again = beginRun(&MoodAnimator::Happy6);
  const auto jump = [this] { return _mlotek.CreateJump({this, &MoodAnimator::starBurst}); };
  const auto first = jump();
  // A turn takes half a jump and the delay before the next turn fills the other half. With a jump
  // of 1 second the turns start at 0, 1 and 2 seconds.
  const double beat = first->totalDuration / 2;
  Mlotek::playMoves({{first}, {jump()}, {jump()}});
  Chain()
      .then(animate(&_mlotek, beat).rotationY(90))
      .then(animate(&_mlotek, beat).rotationY(-90).delay(beat))
      .then(animate(&_mlotek, beat).rotationY(0).delay(beat))
      .play(again);
}

} // namespace game
