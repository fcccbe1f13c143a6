/*
 * Loads, sizes and animates one banner at a time. `Show` creates it and keeps it in the file-level
 * `banner` reference, which doubles as the busy flag. Loading goes from `startLoading` through
 * `layOut` to `slide`, and the second animation there ends in `slidOut`, which disposes of the
 * banner and clears the flag.
 */
#include "game/MainMenu/Achievements/AchievementNotification.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "ui/Animate.h"

#include <algorithm>

namespace game {
namespace {

constexpr double textLeft = 40;
constexpr double titleTop = 7;
constexpr double descriptionTop = 23;
constexpr double minStageShare = 0.15;
constexpr double slideTime = 1;
// Counted from the start of the slide-in, since both animations are started together: the banner
// rests at the top for 5 - 1 = 4.
constexpr double slideOutDelay = 5;

base::Ref<AchievementNotification> banner;

} // namespace

void AchievementNotification::Show(std::string title, std::string description) {
  // Nothing is queued: an announcement refused here is lost.
  if (banner || !parentContent) {
    return;
  }
  banner = base::make<AchievementNotification>(std::move(title), std::move(description));
  banner->setScale(NotificationScale);
  banner->onLoaded({banner, &AchievementNotification::slide});
  banner->Load();
}

AchievementNotification::AchievementNotification(std::string title, std::string description)
    : _title(std::move(title)), _description(std::move(description)) {
  touchable = false;
}

void AchievementNotification::startLoading() {
  LoaderEngine loader({this, &AchievementNotification::layOut});
  loader.registerImage("MainMenu/achievements page/achievementNotification", _background, false);
  loader.Load();
}

void AchievementNotification::layOut() {
  addChild(_background);
  const double textWidth = _background->width() - textLeft;

  // A box that hung over the picture would count in the banner's height, and keep it small.
  const auto title = addNew<SmTextField>(textWidth, _background->height() - titleTop, 14);
  title->setPosition(textLeft, titleTop);
  title->setTextStroke(10);
  title->setText(_title);

  const auto description = addNew<SmTextField>(textWidth, 30, 16);
  description->setPosition(textLeft, descriptionTop);
  description->setTextStroke(5);
  description->setColor(SmTextField::White);
  description->setText(_description);

  for (const auto& text : {title, description}) {
    text->setHAlign(ui::HAlign::Left);
    text->setVAlign(ui::VAlign::Top);
  }
  // This can enlarge but not shrink: a banner 60 high on a stage 800 high is scaled by 0.15 * 800
  // / 60 = 2. The picture and texts must already be added, as they give the height.
  setScale(scaleY() * std::max(1.0, minStageShare * Menu::StageHeight() / height()));
  finishLoading();
}

void AchievementNotification::slide() {
  parentContent->addChild(base::share(this));
  // Taken after `layOut` has set the scale, so that the banner starts and ends just above the top
  // edge.
  const double hidden = -height();
  setPosition(Menu::StageWidthM2() - width() / 2, hidden);
  ui::animate(this, slideTime, ui::Ease::Out).y(0).play(ui::menuAnimations());
  ui::animate(this, slideTime, ui::Ease::Out)
      .y(hidden)
      .delay(slideOutDelay)
      .onComplete({this, &AchievementNotification::slidOut})
      .play(ui::menuAnimations());
}

void AchievementNotification::slidOut() {
  _background->texture()->dispose();
  dispose();
  // Comes last, as it may drop the last reference to this object.
  banner = nullptr;
}

} // namespace game
