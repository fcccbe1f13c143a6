/*
 * Shows a comic strip with an upgrade text and an exit button below it, laid out around the
 * window's origin. The picture and the button load first, since `layOut` works from their sizes.
 */
#include "game/MainMenu/PopUps/AtackInfo.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/DragableSprite.h"
#include "game/MainMenu/Widgets/LoadableImage.h"
#include "game/MainMenu/Widgets/SmTextField.h"

namespace game {
namespace {

constexpr ui::Point stripSize{1024, 256};
constexpr double phoneStripScale = 1.5;
constexpr double minStageShare = 0.8;
constexpr double textScreenShare = 0.025;
constexpr double textGap = 10;
constexpr double bandMargin = 50;
constexpr double backdropMargin = 150;

base::Ref<SmTextField> infoText(std::string text) {
  // On a screen 800 high the text size is 20 and the field is 25 high.
  const double size = textScreenShare * DisplayObjectUtils::screenHeight();
  auto field = base::make<SmTextField>(Menu::StageWidth(), 1);
  field->setFontSize(size);
  field->setHeight(size + 5);
  field->setColor(SmTextField::White);
  field->setText(std::move(text));
  return field;
}

} // namespace

AtackInfo::AtackInfo(const Listener& onLoaded, std::string imagePath, std::string UpgradeInfo)
    : _exit(base::make<ExitBtn>()), _comic(base::make<LoadableImage>(std::move(imagePath))),
      _upgradeInfo(std::move(UpgradeInfo)) {
  this->onLoaded(onLoaded);
  OnBackBtnFunction = {this, &AtackInfo::close};
  _exit->triggerFun = OnBackBtnFunction;
}

void AtackInfo::startLoading() {
  LoaderEngine loader({this, &AtackInfo::layOut});
  loader.registerComponent(_exit);
  loader.registerComponent(_comic);
  loader.Load();
}

void AtackInfo::layOut() {
  const double stageWidth = Menu::StageWidth();
  const auto strip = makeStrip();
  const auto drag = addNew<DragableSprite>();
  drag->addChild(strip);
  // Enlarges the strip to 80% of the stage's width but never shrinks it. A strip 1024 wide gets
  // the factor 1.6 on a stage of 2048, and 1 on a stage of 1024.
  drag->setScale(std::max(1.0, minStageShare * stageWidth / drag->width()));
  // Moves an overlong strip right by half its excess, so that reading starts at its left end. At
  // 1536 on a stage of 1024 the shift is 256, and the left end lies at -512.
  drag->setX(std::max(0.0, drag->width() - stageWidth) / 2);

  const auto text = infoText(_upgradeInfo);
  text->setPosition(-text->width() / 2, drag->height() / 2 + textGap);
  addChild(text);
  _exit->setPosition(-_exit->width() / 2, text->bounds().bottom());
  addChild(_exit);

  const double partsHeight = strip->height() + _exit->height();
  setTloHeight(partsHeight + bandMargin);
  const auto backdrop = base::make<ui::Image>(Grafika::TempTexture());
  backdrop->setSize(stageWidth, partsHeight + backdropMargin);
  backdrop->centreOn(0, 0);
  addChildAt(backdrop, 0);
  finishLoading();
}

/// The square comic's top half, and its bottom half to the right of it.
base::Ref<ui::Container> AtackInfo::makeStrip() const {
  const ui::Texture& comic = *_comic->texture();
  const double half = comic.height() / 2;
  auto strip = base::make<ui::Container>();
  strip->addNew<ui::Image>(comic.region({0, 0, comic.width(), half}));
  strip->addNew<ui::Image>(comic.region({0, half, comic.width(), half}))->setX(comic.width());
  // A picture of 512 x 512 gives a strip of 1024 x 256, which becomes 1536 x 384 on a phone.
  if (DeviceConfig::isPhone()) {
    strip->setScale(phoneStripScale);
  } else {
    strip->setSize(stripSize.x, stripSize.y);
  }
  strip->centreOn(0, 0);
  return strip;
}

void AtackInfo::close() {
  // The exit button and the back action both lead here, so a second call during closing must do
  // nothing.
  if (!isClosing()) {
    // Only regions of the picture were added as children, so `_comic` itself needs its own
    // disposal.
    _comic->deepDispose();
    content().disposeChildren();
    remove();
  }
}

} // namespace game
