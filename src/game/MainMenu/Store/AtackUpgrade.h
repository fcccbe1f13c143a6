#pragma once

#include "game/MainMenu/Store/StoreTextures.h"
#include "ui/Container.h"

#include <vector>

namespace game {

class AtackInfo;
class MlotekAtackBase;
class PriceButton;

/// A strike's card in the store: it unlocks the strike, and then raises its level. Its origin is
/// its middle.
class AtackUpgrade final : public ui::Container {
public:
  /// `onLoaded` is called once, when the strike's picture is there; that may be at once.
  AtackUpgrade(const base::Callback<>& onLoaded, base::Ref<MlotekAtackBase> atack,
               const StoreTextures& textures);

  void refresh();
  /// The strike's picture is only given back.
  void dispose() override;

private:
  void addPips(const AtfLoadedData& picture);
  /// A button near the bottom of the card, under its caption.
  base::Ref<PriceButton> addOffer(ui::Container& view, const char* caption, unsigned price,
                                  base::Callback<> onTap, const StoreTextures& textures);
  void lightNewPips();
  void unlock();
  void upgrade();
  void upgraded();
  void openInfo();
  void infoLoaded();
  void dropInfo();

  base::Ref<MlotekAtackBase> _atack;
  base::Ref<ui::Container> _content = addNew<ui::Container>();
  /// The background and the strike's picture.
  base::Ref<ui::Container> _tlo = _content->addNew<ui::Container>();
  base::Ref<ui::Container> _lockedView = _content->addNew<ui::Container>();
  base::Ref<ui::Container> _activeView = _content->addNew<ui::Container>();
  base::Ref<ui::Container> _upgradeOffer = base::make<ui::Container>();
  base::Ref<PriceButton> _upgradeBtn;
  std::vector<base::Ref<ui::Node>> _pips;
  unsigned _litPips = 0;
  base::Ref<AtackInfo> _info;
};

} // namespace game
