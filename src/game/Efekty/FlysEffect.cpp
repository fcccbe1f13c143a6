/*
 * Keeps a flock whose butterflies each take one of four wing pictures at random, and updates them
 * in every game frame between Start and Stop.
 */
#include "game/Efekty/FlysEffect.h"

#include "game/Efekty/Buterfly.h"
#include "game/Efekty/Scatter.h"
#include "game/SceneExtensions/WTextureMaterial.h"

#include <algorithm>

namespace game {

FlysEffect::FlysEffect(scene::Node& level) : Effect(level) {
  int number = 0;
  for (base::Ref<WTextureMaterial>& wing : _wings) {
    wing = loadMaterial("Assets/parciples/butterflys/" + std::to_string(++number) + ".png");
    wing->bothSides = true;
    wing->mipmap = true;
  }
}

void FlysEffect::Play(int count) {
  clear();
  // A count of 0 or less adds nothing, so Play then only removes the old flock.
  for (int i = 0; i < count; ++i) {
    _scene.addChild(_flyies.emplace_back(base::make<Buterfly>(Scatter::oneOf(_wings))));
  }
}

void FlysEffect::step() {
  std::ranges::for_each(_flyies, &Buterfly::update);
}

void FlysEffect::clear() {
  std::ranges::for_each(_flyies, &Buterfly::dispose);
  _flyies.clear();
}

} // namespace game
