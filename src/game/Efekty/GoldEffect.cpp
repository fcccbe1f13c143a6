/*
 * Throws pooled coins and turns each landing into one collected gold. GoldVulcan takes a coin and
 * records its flight, step moves it until it lands, and getCoinAnim counts it and flies it to the
 * heroine before giving it back. A coin stays live in the pool through both stages, so those
 * flying to her also use up the 100.
 */
#include "game/Efekty/GoldEffect.h"

#include "base/Error.h"
#include "game/Animation/Animations.h"
#include "game/AssetsPackage/GoldAssets.h"
#include "game/Efekty/Scatter.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/PoziomyPackage/Poziom.h"
#include "ui/Animate.h"

#include <utility>

namespace game {
namespace {

constexpr int coinCount = 100;
/// A coin starts once to twice this far from the smash along x and along z.
constexpr double startOffset = 10;
/// Outward speed for each unit of that offset and of strength.
constexpr double outwardSpeed = 1.0 / 160;
/// What a coin's upward speed loses in a frame.
constexpr double heightStep = 0.5;
constexpr double collectSeconds = 1;
constexpr double landingVolume = 0.1;

} // namespace

GoldEffect::GoldEffect(scene::Node& level) : Effect(level), _coins(level, WhenDry::Refuse) {
  _coins.fill(coinCount, GoldAssets::GetGoldCoin);
}

void GoldEffect::GoldVulcan(const base::Vec3& pos, double sila, unsigned goldCount) {
  for (unsigned i = 0; i < goldCount; ++i) {
    scene::Billboard* coin = _coins.take();
    if (coin == nullptr) {
      // The flag lets the warning through only once for this effect.
      if (!std::exchange(_ranDry, true)) {
        base::warn("Not enought coins meshes !");
      }
      return;
    }
    const double x = Scatter::eitherWay(startOffset, startOffset);
    const double z = Scatter::eitherWay(startOffset, startOffset);
    coin->setPosition({pos.x + x, Poziom::getY(pos.x + x, pos.z + z), pos.z + z});
    // With an x offset of 15 and a `sila` of 32, the coin moves 3 units a frame along x.
    _flights.push_back(
        {coin, base::Vec3(x * outwardSpeed, runtime::random() / 2, z * outwardSpeed) * sila});
  }
}

bool GoldEffect::GroundInfo::step() {
  coin->setPosition(coin->position() + velocity * EventCenterEngine::FpsFactor());
  velocity.y -= heightStep;
  // Coins start at ground height, so without the check for falling they would land on their first
  // step.
  return velocity.y < 0 && coin->y() - coin->height < Poziom::getY(coin->x(), coin->z());
}

void GoldEffect::step() {
  for (auto flight = _flights.begin(); flight != _flights.end();) {
    if (flight->step()) {
      getCoinAnim(*flight->coin);
      // erase returns the next flight, so the iterator advances by itself only for flights that
      // are kept.
      flight = _flights.erase(flight);
    } else {
      ++flight;
    }
  }
}

void GoldEffect::getCoinAnim(scene::Billboard& coin) {
  _landingSound.playInstead("/music/inne/coins/4.mp3", landingVolume);
  Poziom::ColectedGold.setValue(Poziom::ColectedGold.Value() + 1);
  // Read once at landing, so the coin heads for where she stood then.
  const base::Vec3 heroine = Mlotek::Position();
  const auto removeCoin = [this, &coin] { _coins.release(coin); };
  Animations::Add(ui::animate(&coin, collectSeconds, ui::Ease::In)
                      .x(heroine.x)
                      .y(heroine.y)
                      .z(heroine.z)
                      .alpha(0)
                      .onComplete({this, removeCoin}));
}

void GoldEffect::clear() {
  // Landed coins are no longer in this list; their animations release them.
  for (const GroundInfo& flight : std::exchange(_flights, {})) {
    _coins.release(*flight.coin);
  }
}

} // namespace game
