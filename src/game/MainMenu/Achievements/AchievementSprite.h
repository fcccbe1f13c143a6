#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"
#include "ui/Container.h"

namespace game {

class GameAchievement;
class SmButton;
class SmTextField;

/// One row of the achievements page: what is asked, how far the player is, and the reward.
class AchievementSprite final : public ui::Container {
public:
  /// Shared by all rows of a page.
  struct Textures {
    base::Ref<AtfLoadedData> inProgress;
    base::Ref<AtfLoadedData> completed;
    base::Ref<AtfLoadedData> fill;
    base::Ref<AtfLoadedData> barBackground;
    base::Ref<AtfLoadedData> startCap;
    base::Ref<AtfLoadedData> endCap;
    base::Ref<AtfLoadedData> rewardButton;
    base::Ref<ui::Texture> coin;
  };

  AchievementSprite(base::Ref<GameAchievement> achievement, const Textures& textures);

  void setProgress(double percentage);

private:
  void addDescription(double rowWidth);
  void addReward(const Textures& textures);
  void takeReward();

  base::Ref<GameAchievement> _achievement;
  base::Ref<ImageW> _barBackground;
  base::Ref<ImageW> _fill;
  base::Ref<ImageW> _startCap;
  base::Ref<ImageW> _endCap;
  base::Ref<SmTextField> _progressText;
  base::Ref<SmButton> _rewardBtn;
  base::Ref<ui::Container> _rewardInfo;
};

} // namespace game
