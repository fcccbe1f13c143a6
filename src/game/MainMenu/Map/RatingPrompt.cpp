/*
 * Leads the player from an info window to a yes/no question and, on yes, to the linker's app page.
 * Each step is started by a callback from the one before it.
 */
#include "game/MainMenu/Map/RatingPrompt.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Achievments/WorldStatistics.h"
#include "game/Advertisment/ILinker.h"
#include "game/Main.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "game/Ustawienia/UserSettings.h"

namespace game {
namespace {

constexpr unsigned starsBeforeAsking = 20;

} // namespace

void RatingPrompt::offerIfDue() {
  const WorldStatistics* statistics = Main::MainAchievemtController().getCurrentWorldStatistics();
  // The count has to exceed 20, so 21 stars ask and 20 do not. Null statistics end the check
  // before the count is read.
  if (statistics && statistics->StarsCollected() > starsBeforeAsking &&
      !Main::SETTINGS->ratePopUpShown() && Main::MainLinker().IsOpenAppPageEnabled()) {
    InfoPopUp::ShowInfo("It would be <font color='#f6ff00'>awesome</font> if you rate quorvex!",
                        true, SmTextField::White, 1, {this, &RatingPrompt::ask});
  }
}

void RatingPrompt::ask() {
  _question = base::make<YesNoPopUp>();
  _question->setText("Would you like to rate it now?");
  _question->setOnYes({this, &RatingPrompt::rate});
  _question->setOnNo({_question, &YesNoPopUp::remove});
  _question->onLoaded({this, &RatingPrompt::questionLoaded});
  _question->Load();
}

void RatingPrompt::questionLoaded() {
  _question->addToStage();
  // The question counts as shown only here, on the stage. A player who never gets past the info
  // window can be asked again.
  Main::SETTINGS->ratePopUpWasShown();
}

void RatingPrompt::rate() {
  _question->remove();
  Main::MainLinker().OpenAppPage();
}

} // namespace game
