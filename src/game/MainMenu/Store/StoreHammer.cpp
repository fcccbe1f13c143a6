/*
 * Shows a hammer with the buttons that fit its state. An unseen placeholder of the picture's size
 * fixes the card's area, so the layout need not wait for the pictures, which fill their layers as
 * they arrive. After that, refresh chooses which layers are seen.
 */
#include "game/MainMenu/Store/StoreHammer.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/Store/CardButton.h"
#include "game/MainMenu/Store/HammersPage.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MlotekPackage/Hammers/HammerBase.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/Products/GameProductBase.h"

namespace game {
namespace {

constexpr double stageShare = 0.7;
/// How far right of the card's middle its buttons lie.
constexpr double buttonShift = 3;
/// From the top of the buy button to the bottom of the card, in button heights.
constexpr double buyButtonRise = 1.2;
/// Right of the middle, so that the equipped mark clears the info button.
constexpr double markLeft = 60;

unsigned priceOf(const HammerBase& hammer) {
  return static_cast<unsigned>(hammer.settings.Cost);
}

/// Puts a picture, when it arrives, at the bottom of a layer and in its middle.
TextureCallback centredIn(ui::Container& layer) {
  return {&layer, [&layer](const base::Ref<AtfLoadedData>& data) {
            const auto image = data->CreateImageFromTexture();
            image->centreOn(0, 0);
            // At the bottom, so that it does not cover what is already in the layer, such as the
            // buy button.
            layer.addChildAt(image, 0);
          }};
}

} // namespace

StoreHammer::StoreHammer(HammersPage& carousel, base::Ref<HammerBase> hammer,
                         const StoreTextures& textures, bool isNew)
    : _carousel(carousel), _hammer(std::move(hammer)) {
  // Comes first, because it sets _area, from which the buttons' places and the scale are worked
  // out.
  loadPictures();
  addButtons(textures);
  refresh();
  // On a stage 1000 high, a picture 1400 high gets 0.7 * 1000 / 1400 = 0.5. The height must not be
  // zero.
  _originScale = stageShare * Menu::StageHeight() / _area.height;
  setScale(_originScale);
  if (isNew) {
    NewHammerAnim();
  }
}

void StoreHammer::loadPictures() {
  // The size is known at once, even if the picture comes later.
  const base::Vec2 size = _hammer->getStoreImage(centredIn(*_picture)).Size;
  const auto placeholder = _picture->addNew<ui::Image>(Grafika::TempTexture());
  placeholder->setAlpha(0);
  placeholder->setSize(size.x, size.y);
  placeholder->centreOn(0, 0);
  // Centred on the origin, so a picture of 400 by 600 gives an area that starts at -200, -300.
  _area = placeholder->bounds();

  HammerBase::getDisabledStoreHammerImage(centredIn(*_forSale));
  HammerBase::getEquippedStoreHammerImage({this, &StoreHammer::markArrived});
  HammerBase::getEquippedBtnImage({this, &StoreHammer::equipButtonArrived});
}

void StoreHammer::addButtons(const StoreTextures& textures) {
  const auto buyBtn = _forSale->addNew<PriceButton>(*textures.buyButton, priceOf(*_hammer),
                                                    base::Callback<>{this, &StoreHammer::buy});
  // The position is the button's top left corner. With a button 100 high, its top is 120 above the
  // card's bottom, which leaves 20 below it.
  buyBtn->setPosition(buttonShift - buyBtn->width() / 2,
                      _area.bottom() - buyButtonRise * buyBtn->height());
  _content
      ->addNew<CardButton>(*textures.infoTexture, base::Callback<>{this, &StoreHammer::showInfo})
      ->setPosition(-_area.width / 4, _area.y);
}

void StoreHammer::markArrived(const base::Ref<AtfLoadedData>& data) {
  const auto mark = data->CreateImageFromTexture();
  mark->setPosition(markLeft, _area.y);
  _equipped->addChild(mark);
}

void StoreHammer::equipButtonArrived(const base::Ref<AtfLoadedData>& data) {
  const auto button =
      _owned->addNew<CardButton>(*data, base::Callback<>{this, &StoreHammer::equip});
  // Stands right on the bottom edge, unlike the buy button.
  button->setPosition(buttonShift - button->width() / 2, _area.bottom() - button->height());
}

void StoreHammer::refresh() {
  _forSale->visible = !_hammer->Active();
  _equipped->visible = _hammer == Inventory::instance()->activeHammer;
  // An owned hammer shows either the equip button or the equipped mark, not both.
  _owned->visible = _hammer->Active() && !_equipped->visible;
}

void StoreHammer::NewHammerAnim() {
  // Pulses the content and not the card itself, whose alpha and scale are set by the carousel as
  // it moves.
  _pulse = Animations::Add(
      ui::animate(_content, 0.5, ui::Ease::In).alpha(0.7).scale(1.1).backAndForth());
}

void StoreHammer::buy() {
  // Made anew at a tap, so that it takes the hammer's present state.
  const GameProductBase product({_hammer, &HammerBase::Unlock}, priceOf(*_hammer),
                                !_hammer->Active());
  // If the purchase does not go through, the card stays for sale and a new one goes on pulsing.
  if (product.Buy()) {
    _pulse.stop();
    refresh();
  }
}

void StoreHammer::equip() {
  _hammer->Equip();
  // The whole carousel is refreshed, because the card of the hammer equipped before has to lose
  // its mark.
  _carousel.refreshHammersImages();
}

void StoreHammer::showInfo() const {
  InfoPopUp::ShowInfo(_hammer->settings.InfoText, true, SmTextField::White, 1);
}

} // namespace game
