#pragma once

#include "game/MainMenu/Menu.h"

namespace game {

class ImageW;
class LatestNews;
class SmButton;
class YesNoPopUp;

/// The title page.
class startPage final : public ui::Container {
public:
  startPage(Menu& parent, Main& main, PageReady onLoaded);

private:
  void layOut();
  void layOutCorners();
  /// Makes the first touch on the page announce the news instead of acting.
  void catchFirstTouch();
  void showNews();

  PageReady _onLoaded;
  base::Ref<ImageW> _background;
  base::Ref<ImageW> _logo;
  base::Ref<ImageW> _socialPanel;
  base::Ref<SmButton> _play;
  base::Ref<SmButton> _sound;
  base::Ref<SmButton> _info;
  base::Ref<SmButton> _site;
  base::Ref<SmButton> _social;
  base::Ref<LatestNews> _news;
  base::Ref<YesNoPopUp> _newsPrompt;
};

} // namespace game
