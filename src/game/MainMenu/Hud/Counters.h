#pragma once

#include "game/MainMenu/Hud/AnimatedTextFieldBase.h"

namespace game {

class MyTimer;
class SmartUint;

/// Follows one counter of the running level while it is on the stage, and pops at every assignment.
class CounterField : public AnimatedTextFieldBase {
protected:
  explicit CounterField(SmartUint& counter, std::uint32_t color = SmTextField::DefaultColor);

  virtual std::string caption() const;
  virtual void counterChanged();

private:
  void follow();
  void stopFollowing();

  SmartUint& _counter;
};

class ScoreField final : public CounterField {
public:
  ScoreField();
};

/// The coins picked up in this level.
class GoldField final : public CounterField {
public:
  GoldField();
};

/// The bananas left, out of those that the play began with. At 0 it is red and pops every second.
class BananaField final : public CounterField {
public:
  BananaField();

  void dispose() override;

private:
  std::string caption() const override;
  void counterChanged() override;
  void startAlarm();
  void stopAlarm();

  /// Null while the alarm is off.
  base::Ref<MyTimer> _zeroTimer;
};

} // namespace game
