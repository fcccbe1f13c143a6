#pragma once

#include "game/MainMenu/Buttons/SmButton.h"

namespace game {

// Buttons that are nothing but a picture; their owner sets `triggerFun`.

struct ExitBtn : SmButton {
  ExitBtn() : SmButton("MainMenu/przyciski/exit") {}
};

struct YesBtn : SmButton {
  YesBtn() : SmButton("MainMenu/przyciski/yes") {}
};

struct PauseBtn : SmButton {
  PauseBtn() : SmButton("MainMenu/przyciski/pause") {}
};

/// The big play button of the start page.
struct Start : SmButton {
  Start() : SmButton("MainMenu/przyciski/startPage/play") {}
};

struct InfoBtn : SmButton {
  InfoBtn() : SmButton("MainMenu/przyciski/info") {}
};

struct PlayComicsBtn : SmButton {
  PlayComicsBtn() : SmButton("MainMenu/przyciski/playComics") {}
};

struct Back : SmButton {
  Back() : SmButton("MainMenu/przyciski/back") {}
};

struct NextBtn : SmButton {
  NextBtn() : SmButton("MainMenu/przyciski/next") {}
};

struct RepeatBtn : SmButton {
  RepeatBtn() : SmButton("MainMenu/przyciski/repeat") {}
};

/// Resumes a paused level.
struct PlayButton : SmButton {
  PlayButton() : SmButton("MainMenu/przyciski/play") {}
};

/// Begins play in a level.
struct StartBtn : SmButton {
  StartBtn() : SmButton("MainMenu/przyciski/start") {}
};

struct AddBanana : SmButton {
  AddBanana() : SmButton("MainMenu/przyciski/add_banana") {}
};

// Buttons that lead out of the game and bring their own trigger.

/// Opens the game's social page.
struct FacebookBtn : SmButton {
  FacebookBtn();
  static void ShowFacebookPage();
};

/// Opens the maker's site.
struct TorvaneBtn : SmButton {
  TorvaneBtn();
  static void ShowTorvanePage();
};

/// Opens the platform's own achievements window, where there is one.
struct GameCenterBtn : SmButton {
  GameCenterBtn();
};

} // namespace game
