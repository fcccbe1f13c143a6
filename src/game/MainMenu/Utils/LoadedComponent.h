#pragma once

#include "base/Callback.h"

#include <vector>

namespace game {

/// Something that loads its pictures or models on demand and reports when it is ready.
///
/// A subclass starts its loads in `startLoading` and calls `finishLoading` when they are in, which
/// may be at once.
class LoadedComponent {
public:
  using Listener = base::Callback<LoadedComponent&>;

  virtual ~LoadedComponent() = default;

  /// Whether its textures join the current page's collection and are freed with that page.
  bool registered = true;

  /// Adds a listener for the next completion. One added after loading is not called.
  void onLoaded(const Listener& listener);

  /// Does nothing when loaded or loading.
  void Load();

  bool isLoaded() const { return _state == State::Loaded; }
  bool isLoading() const { return _state == State::Loading; }
  unsigned loadCount() const { return 1; }

protected:
  virtual void startLoading() = 0;
  /// A listener may dispose of the component and release it.
  void finishLoading();
  /// Back to not loaded, for what can be loaded again after `dispose`.
  void resetLoading() { _state = State::Idle; }

private:
  enum class State { Idle, Loading, Loaded };

  State _state = State::Idle;
  std::vector<Listener> _listeners;
};

} // namespace game
