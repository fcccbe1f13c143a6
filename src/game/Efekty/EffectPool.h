#pragma once

#include "game/EventCenter/EventCenterEngine.h"
#include "scene/Node.h"

#include <vector>

namespace game {

/// What a pool does when every object of it is live.
enum class WhenDry { Refuse, RestartOldest, RestartNewest };

/// A fixed number of scene objects, each either free or live. Only live ones are in the scene.
/// `T` is a node with a `setAlpha`.
template <class T> class EffectPool final : public base::Object {
public:
  EffectPool(scene::Node& level, WhenDry whenDry) : _scene(level), _whenDry(whenDry) {}

  /// Makes the objects and warms them up.
  template <class Make> void fill(int count, Make make) {
    for (int i = 0; i < count; ++i) {
      _free.push_back(make());
    }
    registerAllResources();
  }

  /// The newest live object, in the scene at full alpha; null when there is none to be had.
  T* take() {
    if (_free.empty() && !_live.empty() && _whenDry != WhenDry::Refuse) {
      release(_whenDry == WhenDry::RestartOldest ? *_live.front() : *_live.back());
    }
    if (_free.empty()) {
      return nullptr;
    }
    const base::Ref<T>& object = _live.emplace_back(std::move(_free.back()));
    _free.pop_back();
    object->setAlpha(1);
    _scene.addChild(object);
    return object.get();
  }

  /// Does nothing for an object that is not live.
  void release(const T& object) {
    releaseIf([&](const T& live) { return &live == &object; });
  }

  /// Asks about each live object once, oldest first.
  template <class IsOver> void releaseIf(IsOver isOver) {
    std::erase_if(_live, [&](const base::Ref<T>& object) {
      if (!std::invoke(isOver, *object)) {
        return false;
      }
      object->removeFromParent();
      _free.push_back(object);
      return true;
    });
  }

  void releaseAll() {
    releaseIf([](const T&) { return true; });
  }

private:
  /// The warm-up: for one frame every object is in the scene, faintly.
  void registerAllResources() {
    constexpr double warmUpAlpha = 0.2;
    for (const base::Ref<T>& object : _free) {
      object->setAlpha(warmUpAlpha);
      _scene.addChild(object);
    }
    EventCenterEngine::instance().enterFrame.add({this, &EffectPool::registeredRendered});
  }

  void registeredRendered() {
    EventCenterEngine::instance().enterFrame.removeAllOf(this);
    for (const base::Ref<T>& object : _free) {
      object->removeFromParent();
    }
  }

  scene::Node& _scene;
  WhenDry _whenDry;
  std::vector<base::Ref<T>> _free;
  std::vector<base::Ref<T>> _live;
};

} // namespace game
