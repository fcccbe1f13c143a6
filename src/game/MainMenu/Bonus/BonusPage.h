#pragma once

#include "game/Ustawienia/SharedData.h"
#include "runtime/Bitmap.h"
#include "ui/Container.h"

namespace game {

class DragableSprite;
class SmButton;
class SmTextField;

/// The bonus picture, revealed tile by tile as stars are collected. It lives for the whole run.
class BonusPage final : public ui::Container, public SharedData {
public:
  static BonusPage& Instance();

  BonusPage();

  // Worlds count from 0, and only the first has a bonus picture.
  static unsigned getMinStarsToOpen(unsigned r);
  /// The stars gained since the last visit; negative while the page cannot be opened yet.
  int UnShownTiles(unsigned worldNumber) const;
  void Show(unsigned nr);
  void HideAndClear();

  /// The file of a tile. Here both the world and the tile count from 1.
  static std::string getPath(unsigned world, int nr);

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  using Picture = base::Ref<runtime::Bitmap>;

  void placeExitBtn();
  void opened();
  void closed();
  void compose(const runtime::Bitmap& slot);
  void tileArrived(int tile, const runtime::Bitmap& pixels);
  void finish();

  /// The stars beyond those that open the page, at the last visit.
  int _world1ViewedStars = 0;
  base::Ref<SmTextField> _caption;
  base::Ref<SmButton> _exitBtn;

  // While the page is open. The loads belong to the holder, and are dropped with it.
  base::Ref<DragableSprite> _holder;
  runtime::Bitmap _picture;
  int _tilesPending = 0;
};

} // namespace game
