#include "drive/Bot.h"

#include "drive/Driver.h"
#include "drive/Pictures.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Enemies/Malpa.h"
#include "game/MlotekPackage/Atacks/MlotekAtackBase.h"
#include "game/MlotekPackage/Hammers/HammerSettings.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/World.h"
#include "runtime/Application.h"

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

using base::Vec2;
using game::Inventory;
using game::SpellFactory;
using runtime::TouchPhase;

constexpr int cameraFinger = 1;
constexpr int strikeFinger = 2;

// What a player learns about the game, in world units and frames.
constexpr double hammerReach = 140;
constexpr double stealingDistance = 80;
constexpr double highestTarget = 120;
constexpr int jumpFrames = 50;
constexpr int rocketWarningFrames = 70;
constexpr int slowReturnFrames = 85;
/// How far beyond the hammer's head a strike still smashes, and still throws.
constexpr double smashMargin = 55;
constexpr double ringReach = 80;
constexpr double rocketLead = 60;
/// Degrees.
constexpr double aimTolerance = 2;
/// Holding the standard strike for longer gains less than it costs.
constexpr int freeChargeFrames = 4;
/// With a second enemy this close there is no time to wait for a smash.
constexpr double company = 460;

// When each of the other strikes pays.
constexpr double centralRadius = 200;
constexpr double comboRadius = 230;
constexpr double whirlRadius = 280;
constexpr double crowdRadius = 440;
constexpr int crowdSize = 3;
constexpr double waveRangePerLevel = 230;

// Urgency, as the frames that an attacker would need to reach the bananas.
constexpr double nearCarrierTime = -10;
constexpr double carrierTime = 15;
constexpr double leaverTime = 160;
constexpr double gorillaHeadStart = 15;

int swingFrames() {
  return base::toInt(game::Mlotek::instance()->AnimMlotAtackFrontTime() * runtime::framesPerSecond);
}

int fullChargeFrames() {
  return 100 / base::toInt(3 - 10 * game::Mlotek::Settings().AnimSpeedAddon()) + 1;
}

double dragDegreesPerPixel() {
  const double plain = 0.3 * 1024 / runtime::Application::instance().screenWidth();
  const double slowed = SpellFactory::SlowDownNumber() < 1 ? plain / 4 : plain;
  return SpellFactory::DirectionChange() ? -slowed : slowed;
}

} // namespace

Vec2 Bot::Target::in(double frames) const {
  return position + velocity * frames;
}

bool Bot::Target::canReach(double radius, double frames) const {
  return glm::length(position) - glm::length(velocity) * frames <= radius;
}

void Bot::think() {
  if (_driver.phase() != Phase::Playing) {
    releaseCharge();
    return;
  }
  watch();
  if (_swing && --_swing->framesToImpact < 0) {
    _swing.reset();
  }
  // The heroine turns with the camera, so a swing can be steered until it lands.
  if (const Target* victim = _swing ? find(_swing->targetId) : nullptr) {
    turnTo(victim->in(_swing->framesToImpact));
    return;
  }
  const Target* target = mostUrgent();
  if (!target) {
    releaseCharge();
    return;
  }
  turnTo(target->in(swingFrames()));
  if (_charging || (!Inventory::isSomeBtnTriggered() && !trySpecialStrike(*target))) {
    workStandardStrike(*target);
  }
}

void Bot::watch() {
  std::vector<Target> seen;
  for (const auto& [id, malpa] : _driver.enemies()) {
    if (malpa->IsKilled() || malpa->y() - malpa->groundY() > highestTarget) {
      continue;
    }
    const Vec2 position(malpa->x(), malpa->z());
    const Target* before = find(id);
    seen.push_back({id, position, before ? position - before->position : Vec2(0),
                    malpa->isGorilla(), malpa->model.isRocketModel(), malpa->IleBananow() > 0,
                    malpa->AtakPhase()});
  }
  _targets = std::move(seen);
}

const Bot::Target* Bot::find(int id) const {
  const auto found = std::ranges::find(_targets, id, &Target::id);
  return found == _targets.end() ? nullptr : &*found;
}

const Bot::Target* Bot::mostUrgent() const {
  const bool hasWave = Inventory::instance()->forwardAtack->enabled();
  // Roughly the frames that are left to deal with it.
  const auto timeLeft = [&](const Target& target) {
    const double distance = glm::length(target.in(swingFrames()));
    const bool inReach = distance < hammerReach + ringReach;
    if (target.carriesBananas) {
      // Only a smash stops a gorilla, and the wave smashes nothing at a distance.
      if (target.gorilla ? distance < hammerReach + game::Mlotek::SmashDistance() : inReach) {
        return nearCarrierTime;
      }
      return hasWave && !target.gorilla ? carrierTime : 1e6 + distance;
    }
    if (!target.attacking) {
      return inReach ? leaverTime : 1e7 + distance;
    }
    return (distance - stealingDistance) / std::max(glm::length(target.velocity), 1.0) -
           (target.gorilla ? gorillaHeadStart : 0);
  };
  const auto first = std::ranges::min_element(_targets, {}, timeLeft);
  return first == _targets.end() ? nullptr : &*first;
}

int Bot::countWithin(double radius, const Vec2& centre, double frames) const {
  return static_cast<int>(std::ranges::count_if(_targets, [&](const Target& target) {
    return glm::distance(target.in(frames), centre) < radius;
  }));
}

bool Bot::isAloneFor(const Target& target, double frames) const {
  return std::ranges::all_of(_targets, [&](const Target& other) {
    return &other == &target || !other.attacking || !other.canReach(hammerReach, frames);
  });
}

bool Bot::trySpecialStrike(const Target& target) {
  const Inventory& inventory = *Inventory::instance();
  const int windUp = 2 * swingFrames();
  const double distance = glm::length(target.in(windUp));
  const auto strike = [&](const auto& atack, const std::string& button, int framesToImpact) {
    if (!atack->enabled() || !tapStrike(button)) {
      return false;
    }
    _swing = Swing{target.id, framesToImpact};
    return true;
  };

  // A spell spoils any strike that has not landed by then, and the standard one is the quickest.
  if (std::ranges::any_of(_targets, [](const Target& other) {
        return other.rocket && other.canReach(hammerReach, rocketWarningFrames);
      })) {
    return false;
  }
  const bool worthAWhirl = target.gorilla || countWithin(crowdRadius, {}, windUp) >= crowdSize;
  const bool escaping = target.carriesBananas && !target.gorilla &&
                        distance > hammerReach + ringReach &&
                        distance < waveRangePerLevel * inventory.forwardAtack->Level();
  return (escaping && strike(inventory.forwardAtack, picture::forwardStrike, windUp)) ||
         (worthAWhirl && distance < whirlRadius &&
          strike(inventory.whirlAtack, picture::whirlStrike, windUp)) ||
         (countWithin(comboRadius, {}, windUp) >= 2 &&
          strike(inventory.comboAtack, picture::comboStrike, windUp)) ||
         (countWithin(centralRadius, {}, jumpFrames) >= 2 &&
          strike(inventory.centralAtack, picture::centralStrike, 0));
}

void Bot::workStandardStrike(const Target& target) {
  const int swing = swingFrames();
  // Close enough for a smash if there is time to wait for one, else as soon as the ring reaches it.
  const bool hurry = !target.gorilla && (target.rocket || target.carriesBananas ||
                                         !target.attacking || countWithin(company, {}, swing) > 1);
  // A rocket flies into a ring that is already there.
  const double range =
      hammerReach + (hurry ? ringReach : smashMargin) + (target.rocket ? rocketLead : 0);
  const double nearest = target.gorilla ? hammerReach - game::Mlotek::SmashDistance() : 0;
  const auto inRangeAfter = [&](int frames) {
    const double distance = glm::length(target.in(frames));
    return distance >= nearest && distance < range;
  };

  if (!_charging) {
    // A full charge scores and pays most, but leaves the hammer slow to come back.
    const int full = fullChargeFrames();
    const bool atLeisure = !hurry && isAloneFor(target, full + 2 * swing + slowReturnFrames);
    _chargeWanted = atLeisure ? full : freeChargeFrames;
    const auto button = buttonAt(picture::standardStrike);
    if (button && (inRangeAfter(swing) || inRangeAfter(swing + _chargeWanted))) {
      touch(TouchPhase::Began, strikeFinger, *button);
      _charging = 0;
    }
  }
  if (_charging && (inRangeAfter(swing) || ++*_charging > _chargeWanted + freeChargeFrames)) {
    releaseCharge();
    _swing = Swing{target.id, swing};
  }
}

bool Bot::tapStrike(const std::string& content) {
  const auto button = buttonAt(content);
  if (button) {
    touch(TouchPhase::Began, strikeFinger, *button);
    touch(TouchPhase::Ended, strikeFinger, *button);
  }
  return button.has_value();
}

void Bot::releaseCharge() {
  if (_charging) {
    touch(TouchPhase::Ended, strikeFinger, *buttonAt(picture::standardStrike));
    _charging.reset();
  }
}

void Bot::turnTo(const Vec2& point) {
  const double wanted =
      base::toDegrees(std::atan2(point.x, point.y)) + 180 - SpellFactory::PanAngle();
  const double turn = std::remainder(wanted - game::World::HoverCam->panAngle(), 360.0);
  if (std::abs(turn) < aimTolerance) {
    return;
  }
  const ui::Rect screen = _driver.screen();
  const ui::Point from(0.6 * screen.width, 0.5 * screen.height);
  const double longest = 0.3 * screen.width;
  const ui::Point to(from.x + std::clamp(turn / dragDegreesPerPixel(), -longest, longest), from.y);
  touch(TouchPhase::Began, cameraFinger, from);
  touch(TouchPhase::Moved, cameraFinger, to);
  touch(TouchPhase::Ended, cameraFinger, to);
}

void Bot::touch(TouchPhase phase, int finger, const ui::Point& position) {
  // A screen reports whole pixels.
  _driver.touch(phase, finger, glm::round(position));
}

std::optional<ui::Point> Bot::buttonAt(const std::string& content) {
  if (!_buttons.contains(content)) {
    const auto item = _driver.find(content);
    if (!item) {
      return std::nullopt;
    }
    _buttons[content] = item->area.centre();
  }
  return _buttons[content];
}

} // namespace drive
