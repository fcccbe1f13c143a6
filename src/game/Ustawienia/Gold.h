#pragma once

#include "base/Signal.h"
#include "game/Music/SoundSlot.h"
#include "game/Ustawienia/SharedData.h"

namespace game {

class GameProductBase;

/// The player's wallet.
class Gold final : public SharedData {
public:
  /// Loaded on first use.
  static Gold& instance();

  /// After every change of the amount.
  static inline base::Signal<> onGoldChanged;

  unsigned UserGold() const { return _gold; }

  void AddGold(unsigned gold, bool saveChanges = false);
  /// With the coin sound, and saved.
  void AddGoldFromReward(unsigned gold);
  /// Pays for the product if the gold is enough. Buyers call `GameProductBase::Buy`.
  bool Buy(const GameProductBase& product);

  void SaveChanges() const;
  void UndoChanges();
  void goldChanged() const { onGoldChanged.dispatch(); }

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  Gold() = default;

  unsigned _gold = 0;
  SoundSlot _coinSound;
  SoundSlot _purchaseSound;
};

} // namespace game
