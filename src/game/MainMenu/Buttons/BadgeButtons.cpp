/*
 * Counts unseen or unclaimed things and shows the number in a corner of a menu button. Each class
 * has one static Kind that ties a picture to its counting function and badge layout, and every
 * button of the class refers to it. The constructor makes the badge, but the badge joins the
 * picture only when the button is on the stage and loaded. Counts are pulled afresh at each
 * refresh, so a change elsewhere shows only after the next updateCountInfo or showing.
 */
#include "game/MainMenu/Buttons/BadgeButtons.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/GameAchievement.h"
#include "game/Main.h"
#include "game/MainMenu/Bonus/BonusPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Store/GameProductsPage.h"
#include "game/MainMenu/Widgets/CountInfo.h"
#include "game/Ustawienia/UserSettings.h"

#include <algorithm>

namespace game {
namespace {

constexpr ui::Point topLeft{0, 0};
constexpr ui::Point bottomLeft{0, 1};
constexpr ui::Point bottomRight{1, 1};
constexpr double largeBadge = 1.5;

int rewardsWaiting() {
  return static_cast<int>(std::ranges::count_if(
      Main::MainAchievemtController().Achievements(), [](const auto& achievement) {
        return achievement->Percentage() == 100 && !achievement->RewardTaken();
      }));
}

int unseenTiles() {
  return BonusPage::Instance().UnShownTiles(Main::SETTINGS->CurrentWorld());
}

int unseenHammers() {
  return static_cast<int>(GameProductsPage::NewHammersCount());
}

int unseenStrikes() {
  return static_cast<int>(GameProductsPage::NewStrikesCount());
}

int unseenProducts() {
  return unseenHammers() + unseenStrikes();
}

} // namespace

// Only the address of the counting function is stored here; it first runs in refresh, so static
// initialisation does not reach into Main.
BadgeBtn::Kind AchievementsBtn::_shared{"MainMenu/przyciski/bonus/puchar", rewardsWaiting, 1,
                                        bottomLeft};
BadgeBtn::Kind BonusBtn::_shared{"MainMenu/przyciski/bonus/bonus", unseenTiles, 1, bottomRight,
                                 true};
BadgeBtn::Kind StoreBtn::_shared{"MainMenu/przyciski/swiatupgrades/1/store", unseenProducts,
                                 largeBadge, topLeft};
BadgeBtn::Kind HammersBtn::_shared{"MainMenu/upgrades/storeHammers", unseenHammers, largeBadge,
                                   topLeft};
BadgeBtn::Kind StrikesBtn::_shared{"MainMenu/upgrades/storeStrikes", unseenStrikes, largeBadge,
                                   topLeft};

void BadgeBtn::Kind::refresh() const {
  // The reference is weak, so it is empty once the newest button's badge is gone.
  if (newestBadge) {
    const int number = count();
    newestBadge->visible = number > 0;
    // The clamp comes before the cast because -1 would turn into a huge unsigned number.
    newestBadge->setCount(static_cast<unsigned>(std::max(number, 0)));
  }
}

BadgeBtn::BadgeBtn(Kind& kind)
    : SmButton(kind.assetName), _kind(kind), _badge(base::make<CountInfo>()) {
  kind.newestBadge = _badge;
  _badge->setScale(kind.badgeScale);
  _badge->Load();
  addedToStage.add({this, &BadgeBtn::showBadge});
}

void BadgeBtn::showBadge() {
  // The stage can come before the picture; the method then queues itself to run again after
  // loading.
  if (!button) {
    onLoaded({this, &BadgeBtn::showBadge});
    return;
  }
  const ui::Node& picture = *button->background();
  // The corner scales the free space: a badge 30 wide in a picture 100 wide lies at x 0 for corner
  // 0 and at x 70 for corner 1.
  _badge->setPosition((picture.width() - _badge->width()) * _kind.corner.x,
                      (picture.height() - _badge->height()) * _kind.corner.y);
  mContents()->addChild(_badge);
  _kind.refresh();
  // Other kinds place the badge once and then rely on updateCountInfo. The bonus button keeps
  // listening and recounts at each showing.
  if (!_kind.refreshesOnEveryShowing) {
    addedToStage.remove({this, &BadgeBtn::showBadge});
  }
}

StoreBtn::StoreBtn() : BadgeBtn(_shared) {
  triggerFun = {Menu::Instance(), &Menu::GamePoductsPageOn};
}

} // namespace game
