/*
 * Keeps HUD texts in step with the level's shared `Poziom` counters by listening to them between
 * `addedToStage` and `removedFromStage`. A change arrives at the virtual `counterChanged`, which
 * sets the text built by the virtual `caption`. The banana field overrides both, to append the
 * maximum and to run a repeating alarm at zero, which has a timer of its own to be ended.
 */
#include "game/MainMenu/Hud/Counters.h"

#include "game/PoziomyPackage/Poziom.h"
#include "game/Utils/MyTimer.h"

#include <utility>

namespace game {
namespace {

constexpr std::uint32_t alarmColor = 0xFF0000;
constexpr double alarmMilliseconds = 1000;

} // namespace

CounterField::CounterField(SmartUint& counter, std::uint32_t color)
    : AnimatedTextFieldBase(color), _counter(counter) {
  addedToStage.add({this, &CounterField::follow});
  removedFromStage.add({this, &CounterField::stopFollowing});
}

std::string CounterField::caption() const {
  return _counter.toString();
}

void CounterField::counterChanged() {
  setText(caption());
}

void CounterField::follow() {
  // The counter may have moved while nobody listened, so the text is refreshed first, without a
  // pop.
  setTextWithoutAnimating(caption());
  _counter.addOnValueChangeListener({this, &CounterField::counterChanged});
}

void CounterField::stopFollowing() {
  _counter.removeOnValueChangeListener({this, &CounterField::counterChanged});
}

ScoreField::ScoreField() : CounterField(Poziom::ScoreNumber, SmTextField::White) {}

GoldField::GoldField() : CounterField(Poziom::ColectedGold) {}

BananaField::BananaField() : CounterField(Poziom::BananasCount) {}

void BananaField::dispose() {
  stopAlarm();
  CounterField::dispose();
}

std::string BananaField::caption() const {
  return CounterField::caption() + "/" + std::to_string(Poziom::maxBananow);
}

void BananaField::counterChanged() {
  if (Poziom::BananasCount.Value() > 0) {
    stopAlarm();
  } else if (!_zeroTimer) {
    startAlarm();
  }
  CounterField::counterChanged();
}

// Each firing calls this again and puts a new timer into `_zeroTimer`, so the field stays non-null
// until `stopAlarm` clears it.
void BananaField::startAlarm() {
  setColor(alarmColor);
  _zeroTimer = MyTimer::after(alarmMilliseconds, {this, [this] {
                                                    setText(caption());
                                                    startAlarm();
                                                  }});
}

void BananaField::stopAlarm() {
  if (const auto timer = std::exchange(_zeroTimer, nullptr)) {
    timer->terminate();
    setColor(SmTextField::DefaultColor);
  }
}

} // namespace game
