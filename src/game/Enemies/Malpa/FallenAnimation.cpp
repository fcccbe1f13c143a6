/*
 * Chains head shakes, each one's completion starting the next until three are done, while every
 * 20th call of Play() puts a star 40 units above the head.
 */
#include "game/Enemies/Malpa/FallenAnimation.h"

#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/EnemyMeshBuilder.h"

namespace game {
namespace {

constexpr int shakesPerFall = 3;
constexpr int framesPerStar = 20;
constexpr base::Vec3 starOffset{0, 40, 0};
constexpr double starRadius = 40;

} // namespace

void FallenAnimation::Play() {
  if (_shakes == 0) {
    shake();
  }
  if (++_starFrames == framesPerStar) {
    _starFrames = 0;
    EfektyFactory::Star(_rig.GlowaScenePosition() + starOffset, starRadius, 1);
  }
}

void FallenAnimation::shake() {
  ++_shakes;
  _shake = base::make<HeadShakeAnimation>(_rig.Glowa());
  _shake->onComplete({this, &FallenAnimation::shakeEnded});
  _shake->Play();
}

void FallenAnimation::shakeEnded() {
  if (_shakes < shakesPerFall) {
    shake();
    return;
  }
  Complete();
  _animator.RemoveAnimation();
}

void FallenAnimation::cancel() {
  MeshAnimationBase::cancel();
  // Only this resets the count, so after three shakes Play() starts no new one until cancel() has
  // run.
  _shakes = 0;
  if (_shake) {
    _shake->cancel();
  }
}

} // namespace game
