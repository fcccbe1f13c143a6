#pragma once

#include "game/MainMenu/Achievements/AchievementSprite.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class AssetColection;
class DragableSprite;

/// The list of achievements, over the map. There is at most one.
class AchievementsPage final : public ui::Container, public LoadedComponent {
public:
  /// Does nothing while the page is loading or open.
  static void Show();
  static void Hide();

  AchievementsPage();

  void dispose() override;

protected:
  void startLoading() override;

private:
  void loadButtons();
  void build();
  base::Ref<DragableSprite> makeList() const;
  void addHeader();
  void open();

  base::Ref<AssetColection> _assets;
  AchievementSprite::Textures _rowTextures;
  base::Ref<AtfLoadedData> _headerBackground;
  base::Ref<AtfLoadedData> _title;
  base::Ref<SmButton> _exitBtn;
  /// Null unless the platform has an achievements window of its own.
  base::Ref<SmButton> _gameCenterBtn;
  bool _goldBarWasOn = false;
};

} // namespace game
