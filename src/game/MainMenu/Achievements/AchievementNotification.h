#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

#include <string>

namespace game {

class ImageW;

/// The banner that slides down to announce a completed achievement. Touches pass through it.
class AchievementNotification final : public ui::Container, public LoadedComponent {
public:
  /// The layer that banners go on; the UI root sets it.
  static inline base::Weak<ui::Container> parentContent;
  static constexpr double NotificationScale = 1;

  /// Does nothing while another banner is loading or up.
  static void Show(std::string title, std::string description);

  AchievementNotification(std::string title, std::string description);

protected:
  void startLoading() override;

private:
  void layOut();
  void slide();
  void slidOut();

  std::string _title;
  std::string _description;
  base::Ref<ImageW> _background;
};

} // namespace game
