/*
 * Runs the frame of a display tree: time moves the animations on, frame listeners are told, and
 * then the tree is drawn. Touches arrive separately from the application, are converted to stage
 * units and go to the touch router.
 */
#include "ui/Stage.h"

#include "gpu/Device.h"
#include "runtime/Application.h"
#include "ui/AnimationGroup.h"
#include "ui/Renderer.h"

namespace ui {

Stage::Stage() {
  auto& application = runtime::Application::instance();
  _screenSize = {application.screenWidth(), application.screenHeight()};
  _size = _screenSize;
  _onStage = true;
  application.touched.add({this, &Stage::onScreenTouch});
}

Stage::~Stage() = default;

Affine Stage::toScreen() const {
  const Point scale = _screenSize / _size;
  return {scale.x, 0, 0, scale.y, 0, 0};
}

void Stage::nextFrame() {
  const std::int64_t now = runtime::milliseconds();
  const std::int64_t elapsed = _lastFrameTime ? now - *_lastFrameTime : runtime::frameMilliseconds;
  _lastFrameTime = now;
  advance(static_cast<double>(elapsed) / 1000);
  draw();
}

void Stage::advance(double seconds) {
  advanceAnimations(seconds);

  // Listeners are gathered before any is called, since one may remove or destroy nodes. The weak
  // references and the onStage check skip those that have gone meanwhile.
  std::vector<base::Weak<Node>> listeners;
  findFrameListeners(listeners);
  for (const auto& node : listeners) {
    if (node && node->onStage()) {
      node->enterFrame.dispatch();
    }
  }
}

void Stage::draw() {
  if (!gpu::drawing()) {
    return;
  }
  if (!_renderer) {
    _renderer = Renderer::make();
  }
  _renderer->draw(*this);
}

void Stage::onScreenTouch(const runtime::TouchEvent& event) {
  // The inverse of toScreen: with a stage 400 wide on a screen 800 wide, a touch at 600 lands at
  // 300.
  const Point position = Point(event.x, event.y) * _size / _screenSize;
  switch (event.phase) {
  case runtime::TouchPhase::Began:
    _touches.press(event.id, position);
    break;
  case runtime::TouchPhase::Moved:
    _touches.move(event.id, position);
    break;
  case runtime::TouchPhase::Ended:
    _touches.release(event.id, position);
    break;
  }
}

} // namespace ui
