#pragma once

#include "base/Signal.h"
#include "game/Ustawienia/SharedData.h"
#include "ui/Container.h"

#include <vector>

namespace game {

class HammerBase;
class Mlotek;
class MlotekAtackBase;

/// The strike bar's sprite. It outlives the level pages that show it.
class ButtonsSprite final : public ui::Container {
public:
  ButtonsSprite() { borrowed = true; }
};

/// What the player fights with: the five strikes, of which one runs at a time, and the seven
/// hammers. They exist once the start page has been shown.
class Inventory final : public base::Object, public SharedData {
public:
  explicit Inventory(Mlotek& mlotek);

  static Inventory* instance();

  /// Per world: standard, forward, central, whirl, combo.
  static inline std::vector<std::vector<base::Ref<MlotekAtackBase>>> atacks;
  /// Per world: hammers 1 to 7.
  static inline std::vector<std::vector<base::Ref<HammerBase>>> hammers;

  base::Ref<MlotekAtackBase> standartAtack;
  base::Ref<MlotekAtackBase> forwardAtack;
  base::Ref<MlotekAtackBase> centralAtack;
  base::Ref<MlotekAtackBase> whirlAtack;
  base::Ref<MlotekAtackBase> comboAtack;

  /// Changes at once; the heroine wears it when its model has loaded.
  base::Ref<HammerBase> activeHammer;

  /// `nr` is 1 to 7.
  static const base::Ref<HammerBase>& hammer(unsigned nr) { return hammers.at(0).at(nr - 1); }
  /// Does not ask whether the hammer has been bought.
  void EquipHammer(unsigned nr);

  /// Calls back when the five strike buttons have loaded; at once if they have.
  static void onInventoryCreated(const base::Callback<>& callback);

  /// Takes the strike lock and disables the other strikes. False while any strike holds it.
  static bool registerButton(MlotekAtackBase& button);
  /// Releases the lock if `button` holds it.
  static void unregisterButton(const MlotekAtackBase& button);
  static bool isSomeBtnTriggered();

  void addOnButtonReleased(const base::Callback<>& listener) { _buttonReleased.add(listener); }
  void removeOnButtonReleased(const base::Callback<>& listener) {
    _buttonReleased.remove(listener);
  }

  const base::Ref<ButtonsSprite>& StrikesSprite() const { return _strikesSprite; }
  /// Lays the strike bar out in the bottom left corner.
  void Redraw();
  /// Abandons any charge or strike, without a cooldown. For the start and the end of a level.
  void resetStates();
  /// Abandons a charge, but lets a strike that is under way land.
  void dropCharge();

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  void build();
  void buttonsLoaded();
  void hangActiveHammer();

  Mlotek& _mlotek;
  base::Ref<ButtonsSprite> _strikesSprite = base::make<ButtonsSprite>();
  const MlotekAtackBase* _registeredButton = nullptr;
  unsigned _activeHammerNumber = 1;
  base::Signal<> _buttonReleased;
  bool _inventoryCreated = false;
};

} // namespace game
