/*
 * Gives the buttons that lead out of the game their triggers. Two open an address from the build
 * settings, and the third asks the achievements controller for its window, looking the controller
 * up at the tap rather than at construction.
 */
#include "game/MainMenu/Buttons/MenuButtons.h"

#include "BuildSettings.h"
#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Main.h"
#include "runtime/Links.h"

namespace game {

FacebookBtn::FacebookBtn() : SmButton("MainMenu/przyciski/social/facebook") {
  triggerFun = &ShowFacebookPage;
}

void FacebookBtn::ShowFacebookPage() {
  runtime::openAddress(settings::socialUrl);
}

TorvaneBtn::TorvaneBtn() : SmButton("MainMenu/przyciski/social/torvane") {
  triggerFun = &ShowTorvanePage;
}

void TorvaneBtn::ShowTorvanePage() {
  runtime::openAddress(settings::makerUrl);
}

GameCenterBtn::GameCenterBtn() : SmButton("MainMenu/achievements page/gameCenter") {
  triggerFun = [] { Main::MainAchievemtController().ShowAchievements(); };
}

} // namespace game
