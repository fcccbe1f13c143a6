/*
 * Shows the wallet's gold in a bar that slides in and out at the top edge. The picture loads from
 * construction on, and layOut builds the content when it arrives, parks it above the edge and
 * reports through the callback. The text follows onGoldChanged and is also refreshed at each
 * entry. The slides move the inner content, not the page itself.
 */
#include "game/MainMenu/GoldPage.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/Ustawienia/Gold.h"
#include "ui/Animate.h"

namespace game {
namespace {

constexpr double slideTime = 0.5;
constexpr double minStageShare = 0.1;
constexpr std::uint32_t goldColor = 0xFFD236;
/// From the bar's top left corner to the text's, which lies in the picture's dark slot.
constexpr ui::Point textOffset{26, -5};

// Refers to the bar made last and does not keep it alive, so instance() gives null once it is
// gone.
base::Weak<GoldPage> bar;

} // namespace

GoldPage::GoldPage(base::Callback<> onLoaded) : _onLoaded(std::move(onLoaded)) {
  bar = this;
  Gold::onGoldChanged.add({this, &GoldPage::showGold});
  Menu::assetColection().LoadTexture("MainMenu/coin page/coin-page", {this, &GoldPage::layOut},
                                     false);
}

GoldPage* GoldPage::instance() {
  return bar.get();
}

void GoldPage::layOut(const base::Ref<AtfLoadedData>& picture) {
  const auto background = picture->CreateImageFromTexture();
  background->setX(-background->width() / 2);
  _content->addChild(background);

  _goldText = _content->addNew<SmTextField>(background->width(), background->height(), 60);
  _goldText->setColor(goldColor);
  _goldText->setHAlign(ui::HAlign::Left);
  _goldText->setPosition(background->x() + textOffset.x, textOffset.y);
  showGold();

  // Enlarges the bar to a tenth of the stage's height but never shrinks it: content 100 high gets
  // 1.5 on a stage of 1500, and stays at 1 on one of 800.
  _content->setScale(std::max(1.0, minStageShare * Menu::StageHeight() / _content->height()));
  _content->setPosition(Menu::StageWidthM2(), -_content->height());
  // The bar may have been added before its picture came; it then enters again, now from its real
  // height. A slide under way is left to run.
  if (isInStage() && !_slide.running()) {
    AddToStage();
  }
  _onLoaded();
}

void GoldPage::showGold() {
  // The gold can change before layOut has made the text.
  if (_goldText) {
    _goldText->setText(std::to_string(Gold::instance().UserGold()));
  }
}

void GoldPage::AddToStage() {
  showGold();
  Menu::Instance()->goldContent().addChild(base::share(this));
  _slide = ui::animate(_content, slideTime, ui::Ease::Out).y(0).play(ui::menuAnimations());
}

void GoldPage::RemoveFromStage() {
  _slide = ui::animate(_content, slideTime, ui::Ease::Out)
               .y(-_content->height())
               .onComplete({this, &GoldPage::removeFromParent})
               .play(ui::menuAnimations());
}

} // namespace game
