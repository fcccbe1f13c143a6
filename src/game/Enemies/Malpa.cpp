/*
 * Runs an enemy's life from its record: the delay, the walk in, the theft at the centre and the
 * way out. Once `enter` has put it into the level, `anim` checks its position and phase in each
 * game frame, asks the path for a move and then steps the animation sequencer. The sequencer
 * reports back through `onHit` and `remove`. `_atak`, `_isKilled` and `_dodany` steer these steps,
 * and `reset` restores them for the next life.
 */
#include "game/Enemies/Malpa.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/Animations/AnimationSequencer.h"
#include "game/Enemies/Malpa/MonkeyModel.h"
#include "game/Enemies/Malpa/RocketModel.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/MlotekPackage/Hits/Hit.h"
#include "game/Music/SoundSlot.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Utils/MyTimer.h"
#include "game/Utils/Vector3DUtils.h"
#include "game/World.h"
#include "runtime/Random.h"

#include <array>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr double baseSpeed = 0.1;
/// Enemies hurry while they are outside the playing field.
constexpr double outfieldHaste = 2;
// Half the sides of two squares around the centre.
constexpr double fieldBound = 1000;
constexpr double terrainBound = 2000;
constexpr double bananaRadius = 80;

constexpr unsigned gorillaBananas = 2;
constexpr double bananaSpacing = 40;
constexpr double monkeyBananaHeight = 90;
constexpr double gorillaBananaHeight = 180;
constexpr double noBananaSignSeconds = 3.5;

constexpr std::array hitSounds{"/music/monkey/hit1.mp3", "/music/monkey/hit2.mp3",
                               "/music/monkey/hit3.mp3", "/music/monkey/hit4.mp3"};

// One of each at a time, however many enemies there are.
SoundSlot hitSound;
SoundSlot jumpSound;
SoundSlot fallenSound;

// Tests a square and ignores height: (900, 900) is within 1000, though its distance from the
// centre is about 1273.
bool isWithin(const base::Vec3& position, double bound) {
  return std::abs(position.x) <= bound && std::abs(position.z) <= bound;
}

} // namespace

Malpa::Malpa() {
  addChild(_bananyContainer);
  addChild(_overHeadSpriteContainer);
}

void Malpa::UseSettings(Poziom& level, const MalpaSettings& record) {
  _poziom = &level;
  _settings = &record;
  _isInWave = true;
  lookAtPathPoint = false;
  setX(record.x);
  setZ(record.z);

  if (record.MeshType == MonkeyMeshTypes::ROCKET) {
    model.setRocketModel(*Grafika::GetRocketModel());
  } else {
    model.setModel(isGorilla() ? *Grafika::GetGorylModel() : *Grafika::GetMalpaModel());
  }
  // The reach distance belongs to the model, so the model has to be chosen first.
  _pathHandler.PathGainedDist = model.EnemyModel()->getPathReachDist();
  _pathHandler.setPath(record.path);

  _animation = MalpaSettings::getAnimationSequencer(*this, record);
  _animation->AddOnComplete({this, &Malpa::remove});
  _animation->AddOnHit({this, &Malpa::onHit});
}

void Malpa::Dodaj(scene::Node& container) {
  // `_dodawany` means that entry has been asked for, `_dodany` that it has happened. Between the
  // two only the timer is running.
  if (_dodawany) {
    return;
  }
  _dodawany = true;
  _scene = &container;
  _startTimer = MyTimer::after(_settings->Delay(), {this, &Malpa::enter});
}

void Malpa::enter() {
  _startTimer = nullptr;
  _scene->addChild(base::share(this));
  _dodany = true;
  followPath();
  visible = true;
  Start();
}

void Malpa::Start() {
  EventCenterEngine::instance().gameEnterFrame.add({this, &Malpa::anim});
}

void Malpa::Stop() {
  EventCenterEngine::instance().gameEnterFrame.remove({this, &Malpa::anim});
}

void Malpa::anim() {
  if (!_dodany) {
    return;
  }
  // Only an enemy that is done attacking is removed at this edge; an attacker beyond it walks on.
  // The return is needed because `remove` has already reset the state used below.
  if (!_atak && !isWithin(position(), terrainBound)) {
    remove();
    return;
  }
  // Taking bananas clears `_atak`, so this happens once in a life, and the wave check below
  // already sees the new phase.
  if (hasReachedCentre()) {
    takeBananas();
  }
  if (!_isKilled) {
    // On the way out an enemy leaves the wave past 1000, but stays in the level until it is past
    // 2000.
    if (!_atak && _isInWave && !isInRange()) {
      _poziom->removeMalpaFromWave(*this);
    }
    followPath();
  }
  // A killed enemy no longer follows its path but is still stepped, so that its end can play out.
  _animation->NextFrame();
}

void Malpa::followPath() {
  _moveVector = _pathHandler.getMoveVector(position());
  // Compares with the point last turned to, so the enemy turns once for each new point and not in
  // each frame.
  if (lookAtPathPoint &&
      !Vector3DUtils::AreTheSame(_pathHandler.curentPathPoint(), _curentPathPoint)) {
    turnToPathPoint();
  }
}

void Malpa::PathIsDirty() {
  _pathHandler.PathIsDirty();
  turnToPathPoint();
}

void Malpa::turnToPathPoint() {
  _curentPathPoint = _pathHandler.curentPathPoint();
  // Without a point to aim at, the enemy keeps its direction.
  if (_curentPathPoint) {
    lookAt(*_curentPathPoint + yLookAtVector);
  }
}

bool Malpa::hasReachedCentre() const {
  // The distance ignores height, so the ground test is what keeps an enemy in the air above the
  // centre from stealing.
  return _atak && !model.isRocketModel() && _animation->TargetIsOnTheGround() &&
         Vector3DUtils::getXZDistance(scenePosition(), base::Vec3(0)) < bananaRadius;
}

void Malpa::takeBananas() {
  // Cleared before any banana is asked for, so the attack ends even when there is none to take.
  _atak = false;
  const unsigned wanted = isGorilla() ? gorillaBananas : _settings->ileBananow;
  for (unsigned i = 0; i < wanted; ++i) {
    const auto banana = _poziom->zabierzBanana(*this);
    if (!banana) {
      // The sign is for an enemy that got nothing. A gorilla that finds one banana instead of two
      // leaves with that one and no sign.
      if (i == 0) {
        showNoBananaSign();
      }
      return;
    }
    banana->setPosition(getBananPosition(i));
    _bananyContainer->addChild(banana);
  }
}

base::Vec3 Malpa::getBananPosition(unsigned i) const {
  const base::Vec3 head = model.GlowaLocalPosition();
  // The bananas form a row that starts at the head's x: a gorilla's second one, with i = 1, is 40
  // further along at height 180.
  return {head.x + bananaSpacing * i, isGorilla() ? gorillaBananaHeight : monkeyBananaHeight,
          head.z};
}

std::vector<base::Ref<scene::Billboard>> Malpa::resetBanany() {
  std::vector<base::Ref<scene::Billboard>> bananas;
  for (const auto& child : _bananyContainer->children()) {
    // The scene position has to be read while the banana still hangs on the enemy, so the
    // container is emptied after the loop.
    child->setPosition(child->scenePosition());
    // The cast is unchecked, so nothing but billboards may be hung in this container.
    bananas.push_back(std::static_pointer_cast<scene::Billboard>(child));
  }
  _bananyContainer->removeChildren();
  return bananas;
}

unsigned Malpa::IleBananow() const {
  return static_cast<unsigned>(_bananyContainer->children().size());
}

void Malpa::showNoBananaSign() {
  const auto sign = Grafika::GetNoBananSprite();
  // An earlier fade of the same material would have left it at 0.
  sign->material->setAlpha(1);
  sign->setPosition(getBananPosition(0));
  _overHeadSpriteContainer->addChild(sign);
  _noBananaSpriteAnim =
      Animations::Add(ui::animate(sign->material, noBananaSignSeconds, ui::Ease::In)
                          .alpha(0)
                          .onComplete({this, &Malpa::hideNoBananaSign}));
}

void Malpa::hideNoBananaSign() {
  _noBananaSpriteAnim.stop();
  _overHeadSpriteContainer->removeChildren();
}

bool Malpa::isGorilla() const {
  return _settings->MeshType == MonkeyMeshTypes::GORILA;
}

bool Malpa::isInRange() const {
  return isWithin(position(), fieldBound);
}

unsigned Malpa::CoinsForSmash() const {
  return MalpaSettings::getGoldNumberForMonkey(*_settings);
}

double Malpa::getSpeed() const {
  // With a bike the sum is 0.1 + 0.1 = 0.2 inside the field and 0.4 outside, before the level's
  // factor.
  return (baseSpeed + inventory.SpeedVal()) * (isInRange() ? 1 : outfieldHaste) *
         Poziom::PoziomSpeed();
}

std::optional<base::Vec3> Malpa::MoveVector() const {
  if (!_moveVector) {
    return std::nullopt;
  }
  return *_moveVector * (getSpeed() * EventCenterEngine::FpsFactor());
}

double Malpa::getGravity() const {
  return World::gravity + inventory.GravityVal();
}

double Malpa::groundY() const {
  return Poziom::getY(x(), z());
}

void Malpa::onHit(Hit& hit) {
  // The items react before the flag is set, so during a first hit they still see `WasHitted` as
  // false.
  inventory.onHit(hit);
  _wasHitted = true;
}

void Malpa::Kill(Hit& hit) {
  _atak = false;
  _isKilled = true;
  if (IleBananow() > 0) {
    _poziom->willGiveBananaBack(*this);
  }
  // Only a free slot draws a sound: a draw for nothing would shift the random numbers of the play.
  if (!hit.isSmash(*this) && !hitSound.sound()) {
    // A draw of 0.6 gives 2.4, which is cut to 2 and picks the third sound. The draw must stay
    // below 1 to keep the index in range.
    hitSound.playInstead(hitSounds[static_cast<std::size_t>(runtime::random() * hitSounds.size())]);
  }
}

void Malpa::playFallen() const {
  fallenSound.playIfFree("/music/monkey/mFallen.mp3");
}

void Malpa::playJumpSound() const {
  if (jumpSound.sound()) {
    return;
  }
  // Three landings in five are silent.
  const double choice = runtime::random();
  // One draw settles both questions: below 0.2 plays the first sound, from 0.2 up to 0.4 the
  // second.
  if (choice >= 0.4) {
    return;
  }
  const char* path = choice < 0.2 ? "/music/monkey/jump1.mp3" : "/music/monkey/jump2.mp3";
  if (GameSound* sound = jumpSound.playInstead(path)) {
    sound->setTarget3d(this);
  }
}

void Malpa::remove() {
  // The level or a listener may drop the last reference before `reset` has run.
  const auto self = base::hold(this);
  // An enemy that gets away unkilled gives nothing back here, and `reset` then empties its
  // container.
  if (_isKilled && IleBananow() > 0) {
    _poziom->oddajBanana(*this);
  }
  _poziom->removeMalpa(*this);
  // Has to precede `reset`, which clears the listeners.
  _onRemoveListeners.dispatch();
  reset();
}

void Malpa::terminate() {
  _poziom->oddajBanana(*this);
  remove();
}

void Malpa::reset() {
  const auto self = base::hold(this);
  // First, because a whirl's victim goes back to its former parent here.
  if (_animation) {
    _animation->Reset();
  }
  Stop();
  if (_startTimer) {
    // A timer left running would call `enter` and put a pooled enemy into the level.
    std::exchange(_startTimer, nullptr)->terminate();
  }
  _onRemoveListeners.clear();
  removeFromParent();
  _scene = nullptr;

  hideNoBananaSign();
  _bananyContainer->removeChildren();
  inventory.ClearResources();
  model.animator().RemoveAnimation();
  resetTransform();

  _pathHandler.setPath({});
  _moveVector.reset();
  _curentPathPoint.reset();
  // `_isInWave` needs no reset here, as `UseSettings` sets it at the start of each life.
  _dodawany = false;
  _dodany = false;
  _atak = true;
  _wasHitted = false;
  _isKilled = false;
}

} // namespace game
