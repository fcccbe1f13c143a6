/*
 * Picks a caption picture from the kind and power of a hit, pays its bonus during construction,
 * and animates once it reaches the stage. The captions are function-level statics, so sprites of
 * the same kind share one texture. Whether a caption carries a bonus also decides its size, its
 * range of tilt and its fading time.
 */
#include "game/MainMenu/Hud/ComicSprite.h"

#include "game/Constants/Consts.h"
#include "game/Constants/Points.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/PoziomyPackage/Poziom.h"
#include "runtime/Random.h"
#include "ui/Animate.h"

namespace game {
namespace {

struct Caption {
  const char* path;
  unsigned bonus;
  /// Made at its first use, and kept for the run.
  base::Ref<ui::Texture> texture;
};

constexpr ui::Point bonusPictureSize{200, 100};
constexpr double leastTilt = 0.5;

Caption& captionFor(ComicSprite::Type type, double power) {
  static Caption smash{"packaged/smash.png", 0};
  static Caption superSmash{"packaged/super-smash.png", Points::SuperSmash};
  static Caption boom{"packaged/boom.png", Points::Boom};
  if (type == ComicSprite::Type::BOOM) {
    return boom;
  }
  // Power equal to the threshold already counts as a super smash.
  return power >= Consts::SuperSmashPower ? superSmash : smash;
}

} // namespace

ComicSprite::ComicSprite(Type type, double power) {
  Caption& caption = captionFor(type, power);
  if (!caption.texture) {
    caption.texture = Menu::assetColection().CreateTexture(caption.path, false);
  }
  _picture = addNew<ui::Image>(caption.texture);
  _earnsBonus = caption.bonus > 0;
  if (_earnsBonus) {
    _picture->setSize(bonusPictureSize.x, bonusPictureSize.y);
    Poziom::ScoreNumber.setValue(Poziom::ScoreNumber.Value() + caption.bonus);
  }
  touchable = false;
  // The score has changed by now, but position and animation wait until the sprite is added to the
  // stage.
  addedToStage.add({this, &ComicSprite::play});
}

void ComicSprite::play() {
  setPosition(Menu::StageWidthM2(), Menu::StageHeightM2());
  // The pivot lies at least two picture heights down, below the picture itself, so the rotation
  // also swings the picture sideways along an arc.
  _picture->setPivot(_picture->width() / 2, (2 + 1.5 * runtime::random()) * _picture->height());
  const double tilt = leastTilt + (_earnsBonus ? 0 : 0.5 * runtime::random());
  _picture->setRotation(runtime::random() < 0.5 ? tilt : -tilt);

  const double fadeTime = MenuConsts::SmashImageAnimTime2 * (_earnsBonus ? 2 : 1);
  setScale(0);
  ui::animate(this, MenuConsts::SmashImageAnimTime1, ui::Ease::OutBack)
      .scale(1)
      .then(ui::animate(this, fadeTime, ui::Ease::In)
                .alpha(0)
                .onComplete({this, &ComicSprite::dispose}))
      .play(ui::gameAnimations());
}

} // namespace game
