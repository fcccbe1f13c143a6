#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class SmButton;
class SmTextField;

/// A question with a yes button and, if wanted, a no button. Neither closes it: call `remove`.
///
/// It may be shown while it is still loading; the buttons then follow.
class YesNoPopUp : public popUp, public LoadedComponent {
public:
  explicit YesNoPopUp(bool showNo = true);

  /// In HTML mode each "<br/>" makes the window a line higher.
  void setText(std::string text);
  bool UseAsHtml() const;
  void setUseAsHtml(bool html);
  std::uint32_t Color() const;
  void setColor(std::uint32_t color);
  void setOnYes(base::Callback<> onYes);
  void setOnNo(base::Callback<> onNo);

protected:
  void startLoading() override;

private:
  void reachedStage();
  void buttonsLoaded();
  void layOut();

  base::Ref<SmTextField> _text;
  /// Null in a window without one.
  base::Ref<SmButton> _no;
  base::Ref<SmButton> _yes;
};

} // namespace game
