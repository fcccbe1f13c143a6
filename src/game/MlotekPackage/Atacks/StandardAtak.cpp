/*
 * Charges while held and fires on release. The charge takes the shared lock when it starts, grows
 * on each frame and draws the hammer back with it; atak then turns the percentage reached into the
 * power and launches the moves under the lock already held.
 */
#include "game/MlotekPackage/Atacks/StandardAtak.h"

#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"

namespace game {
namespace {

constexpr int fullCharge = 100;

// With no speed addon and both factors at 1 the step is 3 a frame, so a charge fires by itself on
// frame 34, at 102.
int chargeStep() {
  return base::toInt((3 - 10 * Mlotek::Settings().AnimSpeedAddon()) *
                     SpellFactory::SlowDownNumber() * EventCenterEngine::FpsFactor());
}

} // namespace

StandardAtak::StandardAtak(Mlotek& mlotek) : MlotekAtackBase(BoomType::STANDARD_BOOM, mlotek) {
  // The base class would fire on a tap; here onBegan and onEnd drive the strike instead.
  triggerFun = {};
  enterFrame.add({this, &StandardAtak::UpdateMlot});
}

void StandardAtak::onBegan(const ui::TouchEvent& /*event*/) {
  if (enabled()) {
    startCharge(Charge::ByTouch);
  }
}

void StandardAtak::onEnd(const ui::TouchEvent& event) {
  // A charge whose touch was cleared by a pause goes on until it fires by itself.
  if (!event.touch().cancelled) {
    release(Charge::ByTouch);
  }
}

void StandardAtak::startCharge(Charge source) {
  if (Inventory::registerButton(*this)) {
    _charge = source;
    _atakPhasePercent = 0;
  }
}

void StandardAtak::release(Charge source) {
  // Letting go of the key does not fire a charge begun by touch, nor the reverse.
  if (_charge == source) {
    atak();
  }
}

void StandardAtak::UpdateMlot() {
  if (_charge == Charge::None) {
    return;
  }
  _atakPhasePercent += chargeStep();
  if (_atakPhasePercent > fullCharge) {
    atak();
  } else {
    mlotek.drawBack(static_cast<double>(_atakPhasePercent) / fullCharge);
  }
}

void StandardAtak::atak() {
  if (_charge != Charge::None) {
    // Cleared first, so that a release after the charge has fired by itself does nothing.
    _charge = Charge::None;
    sila = _atakPhasePercent;
    launch();
  }
}

void StandardAtak::animateAtak() {
  // There is no back swing, since the charge has already drawn the hammer back.
  Mlotek::playMoves({{mlotek.CreateAnimMlotAtackFront(), {this, &StandardAtak::BoomFront}},
                     {mlotek.CreateAnimMlotPowrot(sila), {this, &StandardAtak::atakEnded}}});
}

void StandardAtak::resetStates() {
  if (_charge != Charge::None) {
    _charge = Charge::None;
    mlotek.drawBack(0);
  }
  MlotekAtackBase::resetStates();
}

} // namespace game
