#pragma once

#include "base/Object.h"

namespace game {

class YesNoPopUp;

/// Asks a player with more than 20 stars to rate the game, until the question has once been seen.
class RatingPrompt final : public base::Object {
public:
  void offerIfDue();

private:
  void ask();
  void questionLoaded();
  void rate();

  base::Ref<YesNoPopUp> _question;
};

} // namespace game
