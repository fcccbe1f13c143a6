#pragma once

#include "game/MainMenu/Store/StoreTextures.h"
#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

class HammerBase;
class HammersPage;

/// A hammer's card in the store: it buys the hammer, and then equips it. Its origin is its middle.
class StoreHammer final : public ui::Container {
public:
  /// A new hammer's card pulses until it is bought.
  StoreHammer(HammersPage& carousel, base::Ref<HammerBase> hammer, const StoreTextures& textures,
              bool isNew = false);

  /// The scale at which it stands when it is focused.
  double originScale() const { return _originScale; }
  /// Shows whether the hammer is for sale, owned or equipped.
  void refresh();

private:
  void loadPictures();
  void addButtons(const StoreTextures& textures);
  void markArrived(const base::Ref<AtfLoadedData>& data);
  void equipButtonArrived(const base::Ref<AtfLoadedData>& data);
  void NewHammerAnim();
  void buy();
  void equip();
  void showInfo() const;

  HammersPage& _carousel;
  base::Ref<HammerBase> _hammer;
  /// Where the picture lies, also before it has arrived.
  ui::Rect _area;
  double _originScale = 1;

  // The layers, from the bottom up. Each is filled as its pictures arrive.
  base::Ref<ui::Container> _content = addNew<ui::Container>();
  base::Ref<ui::Container> _picture = _content->addNew<ui::Container>();
  base::Ref<ui::Container> _forSale = _content->addNew<ui::Container>();
  base::Ref<ui::Container> _owned = _content->addNew<ui::Container>();
  base::Ref<ui::Container> _equipped = _content->addNew<ui::Container>();
  ui::TweenSlot _pulse;
};

} // namespace game
