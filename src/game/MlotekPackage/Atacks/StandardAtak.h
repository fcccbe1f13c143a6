#pragma once

#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"

namespace game {

/// The standard strike: its power grows while its button or key is held, and it fires on release,
/// or by itself above 100.
class StandardAtak final : public MlotekAtackBase {
public:
  explicit StandardAtak(Mlotek& mlotek);

  /// Fires the charge.
  void atak() override;
  void resetStates() override;

private:
  enum class Charge { None, ByTouch, ByKey };

  void onBegan(const ui::TouchEvent& event) override;
  void onEnd(const ui::TouchEvent& event) override;
  void keyDown() override { startCharge(Charge::ByKey); }
  void keyUp() override { release(Charge::ByKey); }
  void animateAtak() override;

  void startCharge(Charge source);
  void release(Charge source);
  void UpdateMlot();

  Charge _charge = Charge::None;
  int _atakPhasePercent = 0;
};

} // namespace game
