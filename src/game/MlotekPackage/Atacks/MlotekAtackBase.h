#pragma once

#include "game/MainMenu/Buttons/SmButton.h"
#include "game/MlotekPackage/Atacks/NewStrikeHint.h"
#include "game/MlotekPackage/Atacks/StrikeTable.h"
#include "game/Ustawienia/SharedData.h"

namespace runtime {
struct KeyEvent;
}
namespace scene {
class Node;
}

namespace game {

class Mlotek;
class StrikeCooldown;

/// A button of the strike bar: a strike's stored unlock and level, its cooldown, its key, its
/// picture in the store, and the way from a swing to a hit. The five live for the whole run.
class MlotekAtackBase : public SmButton, public SharedData, public IAtakItem {
public:
  /// The store's card stacks its level marks under this height.
  static constexpr unsigned productImageHeight = 206;
  static constexpr unsigned maxLevel = highestStrikeLevel;

  BoomType boomType() const final { return _boomType; }
  /// Unlocked.
  bool isAtackEnabled() const { return _atackEnabled; }
  /// 1 to `maxLevel`.
  unsigned Level() const { return _level; }
  /// From the start of its moves to their end; not during a charge.
  bool isAtacking() const { return _isAtacking; }
  bool IsRespowning() const;
  /// The cooldown, in seconds.
  unsigned RespawnTime() const { return facts().cooldown + facts().cooldownPerLevel * _level; }
  /// Fires the strike under "pc_config".
  int TriggerKeyCode() const { return facts().keyCode; }

  // For the store.
  unsigned UnlockPrice() const { return facts().unlockPrice; }
  /// 0 at the highest level.
  unsigned NextLevelCena() const { return facts().nextLevelPrices[_level - 1]; }
  std::string UpgradeInfo() const { return facts().upgradeInfo; }
  std::string ComicImagePath() const;
  void Unlock();
  void NextLevel();
  /// The strike as it is now, locked or not. The picture is only lent, and is empty until its
  /// background has loaded into the current page's collection.
  const base::Ref<ui::Container>& ProductImage();
  /// Once, when the picture is filled; at once if it is.
  void addProductImageLoadedListener(const base::Callback<>& listener);

  void atak() override;
  /// Abandons the strike without a cooldown, and gives the lock back.
  virtual void resetStates();

  /// A locked or cooling strike stays disabled.
  void setEnabled(bool enabled) override;
  /// Those of the button's picture, whatever is shown in its place.
  double width() const override;
  double height() const override;

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

protected:
  MlotekAtackBase(BoomType type, Mlotek& mlotek);

  virtual void keyDown() { atak(); }
  virtual void keyUp() {}

  /// Marks the strike as running and plays it. The caller holds the lock.
  void launch();

  // Completions for the heroine's moves.
  void BoomFront();
  void BoomBack();
  void atakEnded();

  Mlotek& mlotek;
  /// The power of the strike being made: 0 to a little over 100.
  int sila = 100;

private:
  const StrikeFacts& facts() const { return factsOf(_boomType); }
  void buttonLoaded();
  void lockPictureArrived(const base::Ref<AtfLoadedData>& data);
  void setAtackEnabled(bool unlocked);
  void backgroundArrived(const base::Ref<AtfLoadedData>& data);
  bool hasBackground() const;
  void fitProductImage();
  void onKeyDown(const runtime::KeyEvent& event);
  void onKeyUp(const runtime::KeyEvent& event);
  bool takesKey(const runtime::KeyEvent& event) const;
  void Respawn();
  void cooldownOver();
  void boom(const scene::Node& marker);

  BoomType _boomType;
  unsigned _level = 1;
  bool _atackEnabled = false;
  bool _isAtacking = false;

  /// The button shows one of these two.
  base::Ref<ui::Container> _orginMContents;
  base::Ref<ui::Container> _disabledContents = base::make<ui::Container>();
  base::Ref<ui::Container> _disabledContentsForProductImage = base::make<ui::Container>();
  base::Ref<ui::Container> _productImage = base::make<ui::Container>();
  base::Ref<AtfLoadedData> _background;
  base::Signal<> _productImageLoaded;

  NewStrikeHint _hint{*this};
  base::Ref<StrikeCooldown> _cooldown;
};

} // namespace game
