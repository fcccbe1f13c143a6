/*
 * Shows twinkling stars at points of the level, drawn from two pools of sprites that are filled
 * once the pictures have loaded. Stars and StarHit only place a sprite and start its run; the
 * frame-by-frame work is in step, which advances the sprites and gives back those that have
 * finished. A sprite changes size by writing its own width and height, so the scale given to Stars
 * stays a separate factor.
 */
#include "game/Efekty/StarEffect.h"

#include "game/Efekty/Scatter.h"
#include "game/SceneExtensions/WTextureMaterial.h"

namespace game {
namespace {

constexpr int starCount = 200;
constexpr int hitStarCount = 50;

// Sizes in world units.
constexpr double smallestStar = 2;
constexpr double largestStar = 40;
constexpr double smallestHitStar = 50;
constexpr double largestHitStar = 65;
constexpr double growthPerFrame = 2;

} // namespace

StarEffect::StarEffect(scene::Node& level)
    : Effect(level), _starPictures{loadMaterial("Assets/parciples/gwiazdki/star.png"),
                                   loadMaterial("Assets/parciples/gwiazdki/star1.png"),
                                   loadMaterial("Assets/parciples/gwiazdki/star2.png")},
      _hitPictures{loadMaterial("Assets/parciples/gwiazdki/boom/boomSprite.png"),
                   loadMaterial("Assets/parciples/gwiazdki/boom/boomSprite1.png"),
                   loadMaterial("Assets/parciples/gwiazdki/boom/boomSprite2.png")},
      _stars(level, WhenDry::RestartNewest), _boomStars(level, WhenDry::RestartNewest) {
  for (const auto& picture : _hitPictures) {
    picture->mipmap = true;
  }
}

void StarEffect::onPicturesLoaded() {
  // The small stars draw their picture here and keep it, while the large ones all start with the
  // first picture and get another each time they are used.
  _stars.fill(starCount,
              [this] { return base::make<StarSprite>(Scatter::oneOfThree(_starPictures)); });
  _boomStars.fill(hitStarCount, [this] { return base::make<StarSprite>(_hitPictures.front()); });
}

void StarEffect::StarHit(const base::Vec3& pos) {
  // The check covers a pool that has no star to give, in which case the picture turn is not used
  // up either.
  if (StarSprite* star = _boomStars.take()) {
    star->setPosition(pos);
    // Grows from 50 by 2 a frame to 66, the first size above 65, in 8 frames and shrinks back in 8
    // more.
    star->twinkle(smallestHitStar, largestHitStar, growthPerFrame);
    star->material = _hitPictures.at(_nextHitPicture);
    // Goes through the pictures in turn: 0, 1, 2, then 0 again.
    _nextHitPicture = (_nextHitPicture + 1) % _hitPictures.size();
  }
}

void StarEffect::Stars(const base::Vec3& pos, double promien, unsigned starsCount, double scale,
                       double duration, bool random) {
  for (unsigned i = 0; i < starsCount; ++i) {
    if (StarSprite* star = _stars.take()) {
      star->setPosition(Scatter::around(pos, promien));
      // Set on each use, because a pooled star still has the scale of its last one.
      star->setScale(scale);
      const double haste = random ? 0.5 + runtime::random() : 1;
      // With a duration of 1 and no haste, size 2 reaches 42 in 20 frames and is back at 2 after
      // 40. A duration of 2 halves the growth to 1, which takes 39 frames each way.
      star->twinkle(smallestStar, largestStar, growthPerFrame / duration * haste);
    }
  }
}

void StarEffect::step() {
  // StarSprite::step both advances a star and answers whether to release it, so it must run once a
  // frame for each.
  _stars.releaseIf(&StarSprite::step);
  _boomStars.releaseIf(&StarSprite::step);
}

void StarEffect::clear() {
  _stars.releaseAll();
  _boomStars.releaseAll();
}

StarEffect::StarSprite::StarSprite(base::Ref<scene::Material> picture)
    : Billboard(std::move(picture), largestStar / 2, largestStar / 2) {}

// Sets the whole state of a run, so a star that is taken in the middle of one starts afresh. The
// growth has to be positive: step takes a negative one for shrinking, and with zero the run would
// not end.
void StarEffect::StarSprite::twinkle(double smallest, double largest, double growth) {
  width = height = _smallest = smallest;
  _largest = largest;
  _growth = growth;
}

bool StarEffect::StarSprite::step() {
  height = width += _growth;
  // The turn comes only after the limit has been passed, so the star is briefly larger than its
  // largest size.
  if (_growth > 0 && width > _largest) {
    _growth = -_growth;
  }
  return _growth < 0 && width <= _smallest;
}

} // namespace game
