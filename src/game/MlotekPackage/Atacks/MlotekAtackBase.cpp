/*
 * Carries a strike from its button or key to its hit. A trigger must first win the lock that the
 * strikes share in Inventory; launch then has the subclass play its moves, whose completions call
 * back into BoomFront, BoomBack and atakEnded. The end starts the cooldown and gives the lock
 * back. Unlock and level are loaded in the constructor and saved again on each change, while the
 * button's picture, the lock picture and the store's background arrive later through callbacks, so
 * the state must hold before they do.
 */
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Main.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MlotekPackage/Atacks/StrikeCooldown.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Hits/CentralHit.h"
#include "game/MlotekPackage/Hits/ForwardHit.h"
#include "game/MlotekPackage/Hits/WhirlHit.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/GameSound.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/Ustawienia/DataMenager.h"
#include "game/Ustawienia/DataNames.h"
#include "runtime/Application.h"
#include "scene/Mesh.h"
#include "ui/Button.h"

namespace game {
namespace {

constexpr double lockedAlpha = 0.5;
/// From the middle of the store's background to the middle of what stands on it.
constexpr ui::Point productOffset{-5, -1};

// The forward strike gives "MainMenu/strike_btns/forward/", and its button picture is the file
// "forward" inside it.
std::string pictureFolder(BoomType type) {
  return std::string("MainMenu/strike_btns/") + factsOf(type).picture + "/";
}

} // namespace

MlotekAtackBase::MlotekAtackBase(BoomType type, Mlotek& mlotek)
    : SmButton(pictureFolder(type) + factsOf(type).picture), mlotek(mlotek), _boomType(type) {
  PlaySound = false;
  triggerFun = {this, &MlotekAtackBase::atak};
  _productImage->touchable = false;
  _productImage->borrowed = true;
  onLoaded({this, &MlotekAtackBase::buttonLoaded});
  // The stored state can arrive before the button has loaded. It is then kept in the fields, and
  // buttonLoaded applies it to the picture.
  DataMenager::Instance().loadItem(*this);

  if (DeviceConfig::Platform() == PlatformFlag::ALL_PLATFORMS) {
    Main::STAGE().keyDown.add({this, &MlotekAtackBase::onKeyDown});
    Main::STAGE().keyUp.add({this, &MlotekAtackBase::onKeyUp});
  }
}

void MlotekAtackBase::buttonLoaded() {
  // This must come first: width() and height() read these contents, and both the cooldown and the
  // pivot below need the real size.
  _orginMContents = mContents();
  _cooldown =
      base::make<StrikeCooldown>(*this, base::Callback<>(this, &MlotekAtackBase::cooldownOver));
  // The cooldown scales the button about its middle.
  button->setPivot(width() / 2, height() / 2);
  button->setPosition(width() / 2, height() / 2);
  setAtackEnabled(_atackEnabled);
  Grafika::getDisabledTexture({this, &MlotekAtackBase::lockPictureArrived});
}

void MlotekAtackBase::lockPictureArrived(const base::Ref<AtfLoadedData>& data) {
  // One picture serves buttons of several sizes.
  const auto lock = data->CreateImageFromTexture();
  // The lock shrinks to fit but never grows, and keeps its proportions. A lock of 100 by 160 on a
  // button of 80 by 80 gets min(1, 0.8, 0.5) = 0.5, so 50 by 80.
  const double fit = std::min({1.0, width() / lock->width(), height() / lock->height()});
  lock->setSize(lock->width() * fit, lock->height() * fit);
  lock->centreOn(width() / 2, height() / 2);
  _disabledContents->addChild(lock);

  const auto storeLock = data->CreateImageFromTexture();
  storeLock->centreOn(0, 0);
  _disabledContentsForProductImage->addChild(storeLock);
}

void MlotekAtackBase::setAtackEnabled(bool unlocked) {
  // Set before the call to setEnabled, which reads it and would otherwise judge by the old state.
  _atackEnabled = unlocked;
  if (button) {
    setMContents(unlocked ? _orginMContents : _disabledContents);
  }
  setEnabled(unlocked);
  setAlpha(unlocked ? 1 : lockedAlpha);
  touchable = unlocked;
}

// The request is only one of three conditions, so a caller may ask to enable a strike without
// checking whether it is unlocked or cooling down.
void MlotekAtackBase::setEnabled(bool enabled) {
  SmButton::setEnabled(enabled && _atackEnabled && !IsRespowning());
}

double MlotekAtackBase::width() const {
  return _orginMContents ? _orginMContents->width() : 0;
}

double MlotekAtackBase::height() const {
  return _orginMContents ? _orginMContents->height() : 0;
}

std::string MlotekAtackBase::ComicImagePath() const {
  return std::string("MainMenu/comic/atacks/") + facts().comic;
}

void MlotekAtackBase::Unlock() {
  if (_atackEnabled) {
    return;
  }
  setAtackEnabled(true);
  DataMenager::Instance().saveItem(*this);
  _hint.arm();
  Main::MainAchievemtController().RefreshWorldStatistics();
}

// No gold is taken here. At the highest level the call changes and saves nothing.
void MlotekAtackBase::NextLevel() {
  if (_level < maxLevel) {
    ++_level;
    DataMenager::Instance().saveItem(*this);
  }
}

// The same container is returned each time and refilled to match the present lock state. Without a
// background it is emptied and a load is started, so ask for the picture before adding a listener:
// the listener alone loads nothing.
const base::Ref<ui::Container>& MlotekAtackBase::ProductImage() {
  if (hasBackground()) {
    fitProductImage();
  } else {
    _productImage->removeChildren();
    Menu::assetColection().LoadTexture(pictureFolder(_boomType) + "tlo",
                                       {this, &MlotekAtackBase::backgroundArrived}, true, true);
  }
  return _productImage;
}

void MlotekAtackBase::addProductImageLoadedListener(const base::Callback<>& listener) {
  if (hasBackground()) {
    listener();
  } else {
    _productImageLoaded.add(listener);
  }
}

void MlotekAtackBase::backgroundArrived(const base::Ref<AtfLoadedData>& data) {
  _background = data;
  fitProductImage();
  _productImageLoaded.dispatch();
  // Listeners are dropped after one call, so a later reload of the background does not call them
  // again.
  _productImageLoaded.clear();
}

// The data can still be held when its texture is gone, so both are checked.
bool MlotekAtackBase::hasBackground() const {
  return _background && _background->AtfTexture();
}

void MlotekAtackBase::fitProductImage() {
  _productImage->removeChildren();
  const auto background = _background->CreateImageFromTexture();
  _productImage->addChild(background);
  // A background centred on (60, 50) puts the strike or its lock at (55, 49).
  const ui::Point middle = background->bounds().centre() + productOffset;
  if (_atackEnabled) {
    _productImage->addNew<ui::Image>(mUpState())->centreOn(middle.x, middle.y);
  } else {
    background->blendMode = ui::BlendMode::Erase;
    _disabledContentsForProductImage->setPosition(middle.x, middle.y);
    _productImage->addChild(_disabledContentsForProductImage);
  }
}

void MlotekAtackBase::onKeyDown(const runtime::KeyEvent& event) {
  if (takesKey(event)) {
    keyDown();
  }
}

void MlotekAtackBase::onKeyUp(const runtime::KeyEvent& event) {
  if (takesKey(event)) {
    keyUp();
  }
}

// Keys reach the strike wherever the game is, so it must be on the stage and enabled, as for a
// touch.
bool MlotekAtackBase::takesKey(const runtime::KeyEvent& event) const {
  return event.code == TriggerKeyCode() && onStage() && enabled();
}

void MlotekAtackBase::atak() {
  if (Inventory::registerButton(*this)) {
    launch();
  }
}

void MlotekAtackBase::launch() {
  // Set before the moves start, because boom and atakEnded do nothing while it is false.
  _isAtacking = true;
  animateAtak();
}

void MlotekAtackBase::atakEnded() {
  if (_isAtacking) {
    // The cooldown must be running before the lock is released. Otherwise the release, which
    // enables the strikes again, would enable this one too.
    Respawn();
    resetStates();
  }
}

void MlotekAtackBase::resetStates() {
  _isAtacking = false;
  Inventory::unregisterButton(*this);
}

bool MlotekAtackBase::IsRespowning() const {
  return _cooldown && _cooldown->running();
}

void MlotekAtackBase::Respawn() {
  // The standard strike has a wait of 0 and skips this. The forward strike at level 3 waits 0 + 2
  // * 3 = 6 seconds.
  if (RespawnTime() > 0) {
    _cooldown->start(RespawnTime());
    setEnabled(false);
  }
}

// The cooldown has already left the button when it calls this, so IsRespowning() is false and no
// longer blocks the enabling.
void MlotekAtackBase::cooldownOver() {
  // Otherwise the release of the lock enables it.
  setEnabled(!Inventory::isSomeBtnTriggered());
}

void MlotekAtackBase::BoomFront() {
  boom(*mlotek.frontCenter);
}

void MlotekAtackBase::BoomBack() {
  boom(*mlotek.backCenter);
}

void MlotekAtackBase::boom(const scene::Node& marker) {
  // The moves of an abandoned strike still complete.
  if (!_isAtacking) {
    return;
  }
  base::Vec3 point = marker.scenePosition();
  // The marker moves with the hammer, so its height is replaced by that of the ground below it.
  point.y = Poziom::getY(point.x, point.z);
  // With sila 60 and an addon of 10 the power is 70: the sound gets 0.7, a standard hit 35 and a
  // combo hit 70. Hits that take sila get it without the addon.
  const int power = sila + Mlotek::Settings().HitPowerAddon();
  Mlotek::Settings().HitSound->play(0, 1, std::min(1.0, power / 100.0));

  switch (_boomType) {
  case BoomType::STANDARD_BOOM:
    Hit::launch<StandardHit>(power / 2, point, _level, sila);
    break;
  case BoomType::FORWARD_BOOM:
    Hit::launch<ForwardHit>(mlotek, power, point, point - Mlotek::Position(), _level, sila);
    break;
  case BoomType::WHIRL_BOOM:
    Hit::launch<WhirlHit>(power, point, _level);
    break;
  case BoomType::CENTRAL_BOOM:
    Hit::launch<CentralHit>(power / 2.0, _level, sila);
    break;
  case BoomType::COMBO_BOOM:
    Hit::launch<StandardHit>(power, point, _level, sila);
    break;
  }
}

std::string MlotekAtackBase::DataName() const {
  return std::string(DataNames::WORLD1) + "." + facts().store;
}

void MlotekAtackBase::saveData(runtime::Store& store) const {
  store.set("level", _level);
  store.set("atackEnabled", _atackEnabled);
}

void MlotekAtackBase::loadData(const runtime::Store& store) {
  // The level must stay within 1 to maxLevel, since Level() - 1 indexes the price and power
  // tables.
  _level = store.getUnsigned("level", 1, 1, maxLevel);
  // A record without a level does not count as bought. The standard strike is open whatever is
  // stored.
  const bool bought = store.has("level") && store.getBool("atackEnabled");
  setAtackEnabled(bought || _boomType == BoomType::STANDARD_BOOM);
  DataMenager::Instance().saveItem(*this);
}

} // namespace game
