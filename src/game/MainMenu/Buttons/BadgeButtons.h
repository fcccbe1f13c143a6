#pragma once

#include "game/MainMenu/Buttons/SmButton.h"

namespace game {

class CountInfo;

/// A button with a badge that counts new things, hidden while there are none.
///
/// The static `updateCountInfo` of each kind refreshes the badge of the newest button of that kind,
/// and does nothing while there is none.
class BadgeBtn : public SmButton {
protected:
  /// What the buttons of one kind share.
  struct Kind {
    const char* assetName;
    int (*count)();
    double badgeScale;
    /// Where the badge lies in the picture: (0, 0) is top left and (1, 1) bottom right.
    ui::Point corner;
    bool refreshesOnEveryShowing = false;
    base::Weak<CountInfo> newestBadge;

    void refresh() const;
  };

  explicit BadgeBtn(Kind& kind);

private:
  void showBadge();

  const Kind& _kind;
  base::Ref<CountInfo> _badge;
};

/// Counts the completed achievements whose reward has not been taken.
class AchievementsBtn final : public BadgeBtn {
public:
  AchievementsBtn() : BadgeBtn(_shared) {}
  static void updateCountInfo() { _shared.refresh(); }

private:
  static Kind _shared;
};

/// Counts the tiles of the bonus picture that the player has not seen.
class BonusBtn final : public BadgeBtn {
public:
  BonusBtn() : BadgeBtn(_shared) {}
  static void updateCountInfo() { _shared.refresh(); }

private:
  static Kind _shared;
};

/// Opens the store, and counts its unseen hammers and strikes.
class StoreBtn final : public BadgeBtn {
public:
  StoreBtn();
  static void updateCountInfo() { _shared.refresh(); }

private:
  static Kind _shared;
};

/// The store's tab for hammers.
class HammersBtn final : public BadgeBtn {
public:
  HammersBtn() : BadgeBtn(_shared) {}
  static void updateCountInfo() { _shared.refresh(); }

private:
  static Kind _shared;
};

/// The store's tab for strikes.
class StrikesBtn final : public BadgeBtn {
public:
  StrikesBtn() : BadgeBtn(_shared) {}
  static void updateCountInfo() { _shared.refresh(); }

private:
  static Kind _shared;
};

} // namespace game
