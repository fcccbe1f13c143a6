#pragma once

#include "base/Signal.h"

namespace game {

/// The base of values that tell their listeners whenever they are set.
class SmartVarBase {
public:
  void addOnValueChangeListener(const base::Callback<>& listener) { _changed.add(listener); }
  void removeOnValueChangeListener(const base::Callback<>& listener) { _changed.remove(listener); }

protected:
  void valueChanged() const { _changed.dispatch(); }

private:
  base::Signal<> _changed;
};

} // namespace game
