/*
 * Keeps an ordered list of callbacks and, when the back key goes down, calls the last live one.
 */
#include "game/MainMenu/KeyboardHandler.h"

#include "game/Utils/VectorUtils.h"
#include "runtime/Application.h"
#include "ui/Node.h"

namespace game {

KeyboardHandler& KeyboardHandler::Instance() {
  static KeyboardHandler handler;
  return handler;
}

KeyboardHandler::KeyboardHandler() {
  runtime::Application::instance().keyDown.add({this, &KeyboardHandler::keyDown});
}

void KeyboardHandler::addOnBackListener(const base::Callback<>& handler) {
  forgetDeadHandlers();
  VectorUtils::addOnce(_handlers, handler);
}

void KeyboardHandler::removeOnBackListener(const base::Callback<>& handler) {
  std::erase(_handlers, handler);
}

void KeyboardHandler::handleWhileOnStage(ui::Node& page, const base::Callback<>& handler) {
  // Both lambdas hold a copy of `handler`, so the entry to remove compares equal to the one that
  // was added.
  page.addedToStage.add({&page, [handler] { Instance().addOnBackListener(handler); }});
  page.removedFromStage.add({&page, [handler] { Instance().removeOnBackListener(handler); }});
}

void KeyboardHandler::keyDown(runtime::KeyEvent& event) {
  if (event.code != runtime::backKey) {
    return;
  }
  // The key is consumed even when no handler runs, be it that the list is empty or
  // `BackBtnEnabled` is off.
  event.defaultPrevented = true;
  // Dead entries go first, so that `back()` yields one that can be called.
  forgetDeadHandlers();
  if (BackBtnEnabled && !_handlers.empty()) {
    _handlers.back()();
  }
}

void KeyboardHandler::forgetDeadHandlers() {
  std::erase_if(_handlers, [](const base::Callback<>& handler) { return !handler; });
}

} // namespace game
