#pragma once

namespace runtime {

/// A position on the screen, in pixels from its top left corner.
struct ScreenPoint {
  double x = 0;
  double y = 0;
};

enum class TouchPhase { Began, Moved, Ended };

/// One finger. The mouse, while its left button is down, is the finger 0.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int id = 0;
  double x = 0; ///< screen pixels
  double y = 0;
};

/// The back key; Escape on a desktop. Other keys have their ASCII code, letters in upper case.
inline constexpr int backKey = 16777238;

/// A key going down or up. Held keys do not repeat.
struct KeyEvent {
  int code = 0;
  /// Unless a listener sets this, the back key going down ends the application.
  bool defaultPrevented = false;
};

} // namespace runtime
