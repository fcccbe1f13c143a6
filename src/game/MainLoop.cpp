/*
 * Construction alone subscribes `tick` to the runtime's frame signal.
 */
#include "game/MainLoop.h"

#include "runtime/Application.h"

namespace game {

MainLoop::MainLoop() {
  runtime::Application::instance().frame.add({this, &MainLoop::tick});
}

} // namespace game
