/*
 * Makes one store card for an attack, with a locked view and an active view of which one is
 * visible at a time. A tap on a price goes through `GameProductBase`, and after a purchase
 * `refresh` reads the attack's state again and updates views, price and pips. The info button
 * loads an explanation window, and all cards share a weak reference to the newest one so that only
 * one is open.
 */
#include "game/MainMenu/Store/AtackUpgrade.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/AtackInfo.h"
#include "game/MainMenu/Store/CardButton.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/Music/SoundSlot.h"
#include "game/Products/GameProductBase.h"
#include "ui/Animate.h"

#include <utility>

namespace game {
namespace {

constexpr double stageShare = 0.73;
constexpr double lockedAlpha = 0.3;
constexpr double unlockFadeTime = 1;
constexpr std::uint32_t captionColor = 0xFFF600;
/// From the top of a button to the bottom of the card, in button heights.
constexpr double buttonRise = 1.2;

constexpr double lvlAlphaDown = 0.15;
/// From one pip to the next, in pip heights.
constexpr double pipStep = 0.4;
constexpr double pipPopScale = 1.2;
constexpr double pipPopTime = 0.3;

/// The window that any card opened last. There is one at a time.
base::Weak<AtackInfo> newestInfo;

} // namespace

AtackUpgrade::AtackUpgrade(const base::Callback<>& onLoaded, base::Ref<MlotekAtackBase> atack,
                           const StoreTextures& textures)
    : _atack(std::move(atack)), _litPips(_atack->Level()) {
  _tlo->addChild(textures.upgradeTexture->CreateImageFromTexture());
  _tlo->setAlpha(_atack->isAtackEnabled() ? 1 : lockedAlpha);
  // Moves the content so that the middle of the card is its origin. The card picture must already
  // be in, as it gives the size.
  _content->setPosition(-_tlo->width() / 2, -_tlo->height() / 2);
  _content->addNew<CardButton>(*textures.infoTexture,
                               base::Callback<>{this, &AtackUpgrade::openInfo});

  addPips(*textures.LevelTexture);
  _activeView->addChild(_upgradeOffer);
  _upgradeBtn = addOffer(*_upgradeOffer, "Upgrade", _atack->NextLevelCena(),
                         {this, &AtackUpgrade::upgrade}, textures);
  addOffer(*_lockedView, "Unlock", _atack->UnlockPrice(), {this, &AtackUpgrade::unlock}, textures);

  // Measured at scale 1, once all parts are in. A card 500 high on a stage 600 high gets 0.73 *
  // 600 / 500 = 0.876.
  setScale(stageShare * Menu::StageHeight() / height());
  // Needs the pips and the upgrade button, so it follows their creation.
  refresh();
  _atack->addProductImageLoadedListener(onLoaded);
}

void AtackUpgrade::addPips(const AtfLoadedData& picture) {
  const double step = pipStep * picture.Height();
  for (unsigned index = 0; index < MlotekAtackBase::maxLevel; ++index) {
    // The first pip is the lowest and levels fill upwards. With 5 levels and a picture 50 high,
    // the step is 20, so pip 0 sits 100 below the product picture's height and pip 4 sits 20 below
    // it.
    const double top =
        MlotekAtackBase::productImageHeight + step * (MlotekAtackBase::maxLevel - index);
    const auto image = picture.CreateImageFromTexture();
    // The image is centred inside its own container so that the pop in `lightNewPips` grows from
    // the pip's middle and not from its corner.
    image->centreOn(0, 0);
    const auto pip = _activeView->addNew<ui::Container>();
    pip->addChild(image);
    pip->setPosition(picture.Width() / 2, top + picture.Height() / 2);
    // Levels owned from the start are lit at once, without the animation.
    pip->setAlpha(index < _litPips ? 1 : lvlAlphaDown);
    _pips.push_back(pip);
  }
}

base::Ref<PriceButton> AtackUpgrade::addOffer(ui::Container& view, const char* caption,
                                              unsigned price, base::Callback<> onTap,
                                              const StoreTextures& textures) {
  auto button = view.addNew<PriceButton>(*textures.buyButton, price, std::move(onTap));
  // For a button 100 high on a card 600 high this is 480, which leaves 20 free below the button.
  button->setY(textures.upgradeTexture->Height() - buttonRise * button->height());

  const auto text = view.addNew<SmTextField>(button->width(), button->height() * 2 / 3, 30);
  text->setColor(captionColor);
  text->setText(caption);
  text->setY(button->y() - text->height());
  return button;
}

void AtackUpgrade::refresh() {
  const auto& picture = _atack->ProductImage();
  picture->borrowed = true;
  _tlo->addChild(picture);

  _activeView->visible = _atack->isAtackEnabled();
  _lockedView->visible = !_activeView->visible;
  // The offer sits inside the active view, so it shows only for an unlocked attack below the top
  // level.
  _upgradeOffer->visible = _atack->Level() < MlotekAtackBase::maxLevel;
  _upgradeBtn->setPrice(_atack->NextLevelCena());
  lightNewPips();
}

void AtackUpgrade::lightNewPips() {
  // Going from level 2 to 3 animates the pip at index 2. The count moves on when an animation
  // starts, not when it ends, so another `refresh` does not start it again.
  for (; _litPips < _atack->Level(); ++_litPips) {
    const auto& pip = _pips.at(_litPips);
    ui::animate(pip, pipPopTime, ui::Ease::In)
        .scale(pipPopScale)
        .alpha(1)
        .then(ui::animate(pip, pipPopTime, ui::Ease::Out).scale(1))
        .play(ui::menuAnimations());
  }
}

void AtackUpgrade::unlock() {
  const GameProductBase product({_atack, &MlotekAtackBase::Unlock}, _atack->UnlockPrice(),
                                !_atack->isAtackEnabled());
  // The purchase calls `Unlock` on the attack itself, which knows nothing of this card, so the
  // card is updated here and only when `Buy` returns true.
  if (product.Buy()) {
    ui::animate(_tlo, unlockFadeTime, ui::Ease::Out).alpha(1).play(ui::menuAnimations());
    refresh();
  }
}

void AtackUpgrade::upgrade() {
  // Checked again at the tap, not left to the offer's visibility. The result of `Buy` is not
  // needed, because `upgraded` does the refresh.
  const bool forSale = _atack->isAtackEnabled() && _atack->Level() < MlotekAtackBase::maxLevel;
  GameProductBase({this, &AtackUpgrade::upgraded}, _atack->NextLevelCena(), forSale).Buy();
}

void AtackUpgrade::upgraded() {
  static SoundSlot sound;
  // Raises the level first, since both the choice of sound and `refresh` read it.
  _atack->NextLevel();
  sound.playInstead(_atack->Level() == MlotekAtackBase::maxLevel ? "/music/inne/extra/4.mp3"
                                                                 : "/music/inne/extra/5.mp3");
  refresh();
}

void AtackUpgrade::openInfo() {
  // Ignores the tap while any card's window is loading or up, not just this card's.
  if (newestInfo && (newestInfo->isLoading() || newestInfo->onStage())) {
    return;
  }
  // Frees this card's earlier window, which has been closed or was never shown.
  dropInfo();
  _info = base::make<AtackInfo>(LoadedComponent::Listener{this, &AtackUpgrade::infoLoaded},
                                _atack->ComicImagePath(), _atack->UpgradeInfo());
  newestInfo = _info;
  _info->Load();
}

void AtackUpgrade::infoLoaded() {
  // Meanwhile the player may have changed the tab or closed the store.
  if (onStage() && !isLocked()) {
    // If the card is gone or locked, the window stays unshown in `_info` until `dropInfo` disposes
    // of it.
    Menu::STAGE().addChild(_info);
  }
}

void AtackUpgrade::dropInfo() {
  // The member is cleared first, and the local reference keeps the window alive to the end of the
  // function. A window on stage leaves with its animation; one off stage has nothing to animate
  // and is disposed of directly.
  const auto window = std::exchange(_info, nullptr);
  if (window && window->onStage()) {
    window->remove();
  } else if (window) {
    window->dispose();
  }
}

void AtackUpgrade::dispose() {
  // The window lies on the stage and not in this card, so disposing of the container alone would
  // leave it up.
  dropInfo();
  Container::dispose();
}

} // namespace game
