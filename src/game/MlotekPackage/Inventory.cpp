/*
 * Builds the strikes and hammers once the context exists, and tells waiting callers when the
 * strike buttons have loaded. A single lock, held by a pointer to the button that took it, lets
 * one strike run at a time: taking it disables the other strikes, and releasing it enables them
 * and notifies listeners. Only the number of the equipped hammer is stored, and it is read back
 * before anything is built.
 */
#include "game/MlotekPackage/Inventory.h"

#include "game/Advertisment/AdsCenter.h"
#include "game/Main.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MlotekPackage/Atacks/CentralAtack.h"
#include "game/MlotekPackage/Atacks/ComboAtack.h"
#include "game/MlotekPackage/Atacks/GlowingAtack.h"
#include "game/MlotekPackage/Atacks/StandardAtak.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Hammers/HammerTable.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Ustawienia/DataMenager.h"
#include "game/Ustawienia/DataNames.h"
#include "game/Ustawienia/UserSettings.h"
#include "runtime/Application.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr const char* activeHammerKey = "_ActiveHammerNumber";
/// How far the combo button reaches into the standard button's corner.
constexpr double comboOverlap = 20;
constexpr double leastShareOfScreenHeight = 0.3;

base::Weak<Inventory> current;

base::Signal<>& inventoryCreated() {
  static base::Signal<> signal;
  return signal;
}

/// Empty for a world that has no strikes.
std::span<const base::Ref<MlotekAtackBase>> strikesOfCurrentWorld() {
  // The world number is the index into `atacks`. Before `build` has run the list is empty, so the
  // answer is empty too.
  const unsigned world = Main::SETTINGS->CurrentWorld();
  if (world >= Inventory::atacks.size()) {
    return {};
  }
  return Inventory::atacks[world];
}

} // namespace

Inventory::Inventory(Mlotek& mlotek) : _mlotek(mlotek) {
  // The stored number must be read before `build` runs, because `build` equips that hammer.
  DataMenager::Instance().loadItem(*this);
  current = this;
  Main::onContextCreated({this, &Inventory::build});
}

Inventory* Inventory::instance() {
  return current.get();
}

void Inventory::build() {
  const runtime::FlushGroup firstRunDefaults;
  standartAtack = base::make<StandardAtak>(_mlotek);
  comboAtack = base::make<ComboAtack>(_mlotek);
  forwardAtack = base::make<ForwardAtack>(_mlotek);
  centralAtack = base::make<CentralAtack>(_mlotek);
  whirlAtack = base::make<WhirlAtack>(_mlotek);
  atacks.push_back({standartAtack, forwardAtack, centralAtack, whirlAtack, comboAtack});

  LoaderEngine loader({this, &Inventory::buttonsLoaded});
  for (const auto& strike : atacks.back()) {
    strike->count = std::numeric_limits<unsigned>::max();
    loader.registerComponent(strike, false);
  }
  loader.Load();

  // `EquipHammer` looks the hammer up in this list, so the list must be filled first.
  hammers.push_back(makeHammers());
  EquipHammer(_activeHammerNumber);
}

void Inventory::buttonsLoaded() {
  // Set before the dispatch: a callback that registers another one then has it called at once,
  // instead of adding it to the signal that is cleared next.
  _inventoryCreated = true;
  inventoryCreated().dispatch();
  inventoryCreated().clear();
}

void Inventory::onInventoryCreated(const base::Callback<>& callback) {
  if (current && current->_inventoryCreated) {
    callback();
  } else {
    inventoryCreated().add(callback);
  }
}

void Inventory::EquipHammer(unsigned nr) {
  if (activeHammer) {
    activeHammer->Dispose();
  }
  activeHammer = hammer(nr);
  // Attached before `Load`, so the hammer is hung even if loading finishes at once. Until then
  // `activeHammer` here is already the new one, while the heroine's own still is not.
  activeHammer->onLoaded({this, &Inventory::hangActiveHammer});
  activeHammer->Load();
  _activeHammerNumber = nr;
  DataMenager::Instance().saveItem(*this);
}

void Inventory::hangActiveHammer() {
  _mlotek.setMlotekFromModel(activeHammer);
}

bool Inventory::registerButton(MlotekAtackBase& button) {
  // The holder is refused as well if it asks again before releasing.
  if (isSomeBtnTriggered()) {
    return false;
  }
  for (const auto& strike : strikesOfCurrentWorld()) {
    strike->setEnabled(strike.get() == &button);
  }
  current->_registeredButton = &button;
  return true;
}

void Inventory::unregisterButton(const MlotekAtackBase& button) {
  // A button that does not hold the lock cannot free it for the one that does.
  if (current->_registeredButton != &button) {
    return;
  }
  for (const auto& strike : strikesOfCurrentWorld()) {
    if (strike.get() != &button) {
      strike->setEnabled(true);
    }
  }
  // The lock is free before the listeners run, so a listener can take it for a new strike.
  current->_registeredButton = nullptr;
  current->_buttonReleased.dispatch();
}

bool Inventory::isSomeBtnTriggered() {
  return current && current->_registeredButton != nullptr;
}

void Inventory::Redraw() {
  _strikesSprite->removeChildren();
  if (strikesOfCurrentWorld().empty()) {
    return;
  }
  // The bar's origin is its bottom left corner, so the buttons stand at negative y.
  double height = 0;
  const auto stand = [&](const base::Ref<MlotekAtackBase>& strike, double left, double bottom) {
    strike->setPosition(left, bottom - strike->height());
    _strikesSprite->addChild(strike);
    height = std::max(height, -strike->y());
  };
  stand(standartAtack, 0, 0);
  stand(forwardAtack, standartAtack->width(), 0);
  // With a standard button 100 wide and 100 high, the combo button's bottom left corner stands at
  // (80, -80), 20 inside the other's top right corner.
  stand(comboAtack, standartAtack->width() - comboOverlap, standartAtack->y() + comboOverlap);
  stand(centralAtack, 0, standartAtack->y());
  stand(whirlAtack, 0, centralAtack->y());

  const double leastHeight = Main::STAGE().screenHeight() * leastShareOfScreenHeight;
  // The bar is enlarged to 30% of the screen height but never shrunk: on a screen 1000 high, a bar
  // of 200 gets scale 1.5 and one of 400 keeps 1. A height of 0 would divide by zero.
  _strikesSprite->setScale(height > 0 ? std::max(leastHeight / height, 1.0) : 1);
  _strikesSprite->setPosition(0, Main::MainAdsController().AdY());
}

void Inventory::resetStates() {
  for (const auto& world : atacks) {
    for (const auto& strike : world) {
      strike->resetStates();
    }
  }
}

void Inventory::dropCharge() {
  if (!standartAtack->isAtacking()) {
    standartAtack->resetStates();
  }
}

std::string Inventory::DataName() const {
  return DataNames::MLOTEK_INVENTORY;
}

void Inventory::saveData(runtime::Store& store) const {
  store.set(activeHammerKey, _activeHammerNumber);
}

void Inventory::loadData(const runtime::Store& store) {
  _activeHammerNumber = store.getUnsigned(activeHammerKey, 1, 1, hammerCount);
  // Writes the number just read, so that the key exists from the first run on.
  if (!store.has(activeHammerKey)) {
    DataMenager::Instance().saveItem(*this);
  }
}

} // namespace game
