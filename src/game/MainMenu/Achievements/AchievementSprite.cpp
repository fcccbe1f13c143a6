/*
 * Builds a row from textures that the page has already loaded, then fits its bar and reward to the
 * achievement's state. The constructor creates all the parts before it calls `setProgress`, which
 * needs the text, the button and the reward info to exist. Taking the reward goes through
 * `takeReward`, which asks the achievement for it and runs `setProgress` again. The places below
 * are in the row's own coordinates, before it is scaled.
 */
#include "game/MainMenu/Achievements/AchievementSprite.h"

#include "game/Achievments/GameAchievement.h"
#include "game/MainMenu/Buttons/SmButton.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Widgets/SmTextField.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr ui::Point titlePlace{85, 7};
constexpr ui::Point descriptionPlace{85, 32};
constexpr ui::Point barPlace{85, 73};
constexpr ui::Point rewardPlace{255, 67};
constexpr double minStageShare = 0.2;

base::Ref<SmTextField> whiteText(ui::Rect box, double size, unsigned stroke) {
  auto text = base::make<SmTextField>(box.width, box.height, size, false);
  text->setPosition(box.x, box.y);
  text->setColor(SmTextField::White);
  text->setTextStroke(stroke);
  return text;
}

} // namespace

AchievementSprite::AchievementSprite(base::Ref<GameAchievement> achievement,
                                     const Textures& textures)
    : _achievement(std::move(achievement)),
      _barBackground(textures.barBackground->CreateImageFromTexture()),
      _fill(textures.fill->CreateImageFromTexture()),
      _startCap(textures.startCap->CreateImageFromTexture()),
      _endCap(textures.endCap->CreateImageFromTexture()) {
  // Chosen once: a later `setProgress` moves the bar but leaves this picture as it is.
  const auto& background = _achievement->isComplete() ? textures.completed : textures.inProgress;
  addChild(background->CreateImageFromTexture());
  // The order is the stacking order: the caps are added after the fill, and so cover its ends.
  for (const auto& part : {_barBackground, _fill, _startCap, _endCap}) {
    part->setPosition(barPlace.x, barPlace.y);
    addChild(part);
  }
  addDescription(background->Width());
  // The bar must have been placed by now, because its bounds become the box of the text.
  _progressText = whiteText(_barBackground->bounds(), 12, 5);
  addChild(_progressText);
  addReward(textures);

  setProgress(_achievement->Percentage());
  // Rows take up at least a fifth of the stage height: one 100 high on a stage 800 high is scaled
  // by 0.2 * 800 / 100 = 1.6.
  setScale(std::max(1.0, minStageShare * Menu::StageHeight() / height()));
}

void AchievementSprite::addDescription(double rowWidth) {
  const double width = rowWidth - titlePlace.x;
  const auto title =
      whiteText({titlePlace.x, titlePlace.y, width, descriptionPlace.y - titlePlace.y}, 18, 20);
  title->setHAlign(ui::HAlign::Left);
  title->setText(_achievement->Title());
  addChild(title);

  const auto description = whiteText(
      {descriptionPlace.x, descriptionPlace.y, width, barPlace.y - descriptionPlace.y}, 16, 5);
  description->setHAlign(ui::HAlign::Left);
  description->setVAlign(ui::VAlign::Top);
  description->setText(_achievement->Description());
  addChild(description);
}

void AchievementSprite::addReward(const Textures& textures) {
  _rewardInfo = addNew<ui::Container>();
  _rewardInfo->touchable = false;
  _rewardBtn = addNew<SmButton>(textures.rewardButton->AtfTexture());
  _rewardBtn->Load();
  _rewardBtn->setPosition(rewardPlace.x, rewardPlace.y);
  _rewardBtn->triggerFun = {this, &AchievementSprite::takeReward};

  // Read straight after `Load`, so the button must have its size by then. The coin is made as high
  // as the button.
  const double side = _rewardBtn->height();
  _rewardInfo->addNew<ui::Image>(textures.coin)->setSize(side, side);
  const auto amount = _rewardInfo->addNew<SmTextField>(_rewardBtn->width() / 2, side, 20, false);
  amount->setX(side);
  amount->setHAlign(ui::HAlign::Left);
  amount->setTextStroke(10);
  amount->setText(":" + std::to_string(_achievement->Reward()));
}

void AchievementSprite::setProgress(double percentage) {
  _progressText->setText(std::to_string(_achievement->Value()) + "/" +
                         std::to_string(_achievement->MaxValue()));
  // The clamp makes the test for 1 below exact: 100 or more gives 100.0 / 100 = 1, while 99.9
  // stays under it.
  const double share = std::clamp(percentage, 0.0, 100.0) / 100;

  // There are three states: unfinished shows the reward without the button, finished shows it
  // inside the button, and taken hides both.
  _rewardBtn->visible = share == 1 && !_achievement->RewardTaken();
  _rewardInfo->visible = share < 1 || _rewardBtn->visible;
  if (_rewardBtn->visible) {
    _rewardInfo->setPosition(0, 0);
    _rewardBtn->button->addChild(_rewardInfo);
  } else {
    _rewardInfo->setPosition(rewardPlace.x, rewardPlace.y);
    addChild(_rewardInfo);
  }

  // With a bar 200 wide, caps of 10 and a share of 0.5, the fill is 0.5 * 180 = 90 wide and the
  // end cap stands 100 from the bar's left.
  const double capWidth = _startCap->width();
  const double fillWidth = share * (_barBackground->width() - capWidth - _endCap->width());
  _fill->setWidth(fillWidth);
  _fill->setX(barPlace.x + capWidth);
  // Rounding down lets the end cap overlap the fill rather than leave a gap. The maximum keeps it
  // off a start cap of fractional width: at share 0 and width 10.5, the floor alone would give 10.
  _endCap->setX(barPlace.x + std::max(capWidth, std::floor(fillWidth + capWidth)));
}

void AchievementSprite::takeReward() {
  _achievement->GetReward();
  setProgress(_achievement->Percentage());
}

} // namespace game
