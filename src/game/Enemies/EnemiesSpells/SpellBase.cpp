/*
 * Runs the course that the spells share. Play starts the sound, a timer and the burst of the
 * picture; the timer calls End, which lets the factory cast again. The burst has a tween of its
 * own and leaves the menu by itself, whatever the spell's length. The picture has to be asked for
 * beforehand through loadImage and arrives later by callback.
 */
#include "game/Enemies/EnemiesSpells/SpellBase.h"

#include "game/Animation/Animations.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MlotekPackage/Extras/HammerExtra.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/SoundSlot.h"
#include "game/Utils/MyTimer.h"
#include "gpu/Texture.h"
#include "runtime/Loader.h"

namespace game {
namespace {

constexpr double explosionSeconds = 3;
constexpr double explosionStartScale = 0.2;
constexpr double explosionEndScale = 2;

constexpr double dustRadius = 40;
constexpr unsigned dustPuffs = 10;

// One slot for all the spells, not one for each.
SoundSlot spellSound;

} // namespace

double SpellBase::Duration() const {
  // A spell of 5 seconds lasts 6 with a hammer whose multiplier is 1.2. The value is worked out at
  // each call, from the settings of that moment.
  return _traits.seconds * Mlotek::Settings().Extra->SpellMultipleNumber();
}

void SpellBase::loadImage() {
  if (_imageRequested) {
    return;
  }
  // Set on the request and not on arrival, so a call during the load doesn't start a second one.
  _imageRequested = true;
  // The spell outlives the page, so its texture must not be freed with it.
  Menu::assetColection().LoadTexture(_traits.explosionImage, {this, &SpellBase::imageLoaded},
                                     /*registered=*/false);
}

void SpellBase::imageLoaded(const base::Ref<AtfLoadedData>& texture) {
  _explosionImage = texture->CreateImageFromTexture();
  _explosionImage->touchable = false;
  const ui::Rect area = _explosionImage->area();
  // With the pivot in its middle, the picture grows evenly out of the centre of the stage.
  _explosionImage->setPivot(area.width / 2, area.height / 2);
  _explosionImage->setPosition(Menu::StageWidthM2(), Menu::StageHeightM2());
}

void SpellBase::Play() {
  spellSound.playInstead(_traits.spellSoundPath, 1, true);
  // Has to come before the check for the picture: a spell without one must still end, or the
  // factory would refuse every later spell. The timer takes milliseconds.
  MyTimer::after(Duration() * 1000, {this, &SpellBase::End});
  if (!_explosionImage) {
    return;
  }
  // The picture is reused, and the last burst left it at scale 2 and alpha 0.
  _explosionImage->setScale(explosionStartScale);
  _explosionImage->setAlpha(1);
  _explosion = Animations::Add(ui::animate(_explosionImage, explosionSeconds, ui::Ease::OutBack)
                                   .scale(explosionEndScale)
                                   .alpha(0)
                                   .onComplete({this, &SpellBase::Anim2End}));
  Menu::Instance()->addChildAt0(_explosionImage);
}

void SpellBase::Anim2End() {
  Menu::Instance()->removeChild(_explosionImage);
}

// Overrides call this last, so that their state is restored before another spell can start.
void SpellBase::End() {
  spellContainer.spellEnded();
}

// Returns before the picture is in, and the callback fills in the texture later. Callers can set
// alpha, blending or draw order straight away.
base::Ref<scene::TextureMaterial> SpellBase::loadMaterial(const char* file) {
  auto material = base::make<scene::TextureMaterial>(nullptr, /*smooth=*/false, /*repeat=*/false,
                                                     /*mipmap=*/false);
  material->alphaBlending = true;
  const auto dress = [target = material.get()](const base::Ref<runtime::Bitmap>& picture) {
    target->texture = gpu::Texture::fromBitmap(*picture);
  };
  runtime::loadBitmap(DeviceConfig::GetPath(file), {material.get(), dress});
  return material;
}

void SpellBase::raiseDust() {
  EfektyFactory::DustCircle(Mlotek::Position(), dustRadius, dustPuffs);
}

} // namespace game
