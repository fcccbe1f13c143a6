#pragma once

#include "base/Callback.h"
#include "runtime/Input.h"

#include <vector>

namespace ui {
class Node;
}

namespace game {

/// Gives the back key to the handler that was registered last. Pages and windows register one when
/// they reach the stage, so the key acts on what lies on top. It never leaves the application.
class KeyboardHandler final : public base::Object {
public:
  static KeyboardHandler& Instance();

  bool BackBtnEnabled = true;

  /// A handler that is registered already keeps its place.
  void addOnBackListener(const base::Callback<>& handler);
  void removeOnBackListener(const base::Callback<>& handler);
  /// Registers `handler` whenever `page` reaches the stage, until it leaves.
  static void handleWhileOnStage(ui::Node& page, const base::Callback<>& handler);

private:
  KeyboardHandler();
  void keyDown(runtime::KeyEvent& event);
  void forgetDeadHandlers();

  std::vector<base::Callback<>> _handlers;
};

} // namespace game
