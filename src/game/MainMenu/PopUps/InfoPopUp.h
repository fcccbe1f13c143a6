#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Widgets/SmTextField.h"

namespace game {

/// The one message window, closed by a tap anywhere.
class InfoPopUp final : public popUp {
public:
  InfoPopUp();

  /// Shows `val` in place of any message that is up, and of whatever was added to it. `onExitCall`
  /// runs when a tap closes the window, but not when the back key or anything else does.
  static base::Ref<InfoPopUp> ShowInfo(std::string val, bool useAsHtml = false,
                                       std::uint32_t col = SmTextField::DefaultColor,
                                       double backGoundAlpha = 0.75,
                                       base::Callback<> onExitCall = {});

  /// The size of a message's letters, for sizing the highlighted parts of one.
  static int TextSize();

  /// How far below the window's middle the message's last line ends.
  double textBottom() const;

private:
  void onTouch(ui::TouchEvent& event);

  base::Ref<SmTextField> _text;
  base::Callback<> _onExit;
};

} // namespace game
