#include "gpu/Screen.h"

#include "runtime/Application.h"

namespace gpu {

using runtime::Application;

Screen::Screen()
    : _device({Application::instance().screenWidth(), Application::instance().screenHeight()}) {
  Application::instance().frame.add({this, &Screen::beginFrame});
  Application::instance().frameDrawn.add({this, &Screen::paintOverlay});
}

void Screen::paintOverlay() {
  _overlay.paint(runtime::Overlay::instance());
  // Off screen nothing else makes a software renderer paint, and its queue would grow for ever.
  if (_device.isSoftware()) {
    _device.finish();
  }
}

void Screen::beginFrame() {
  _device.setDrawing(Application::instance().drawing());
}

} // namespace gpu
