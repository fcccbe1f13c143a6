#pragma once

#include "game/MainMenu/Comics/ComicsImage.h"
#include "game/MainMenu/PopUps/popUp.h"

#include <span>

namespace game {

class SmButton;

/// A story comic: its panels come one by one, on black and without the menu music.
class ComicsPage : public popUp {
public:
  /// Loads the panels behind the loading overlay, and only then comes on.
  void addToStage() override;
  void dispose() override;

protected:
  explicit ComicsPage(std::span<const ComicsImage::Panel> panels);

private:
  void imagesLoaded();
  void Play();
  void playPanel(std::size_t index);
  void Skip();
  void showExit();
  void Exit();
  void bringMusicBack();

  std::vector<base::Ref<ComicsImage>> _panels;
  base::Ref<ui::Container> _comic;
  base::Ref<SmButton> _skip;
  base::Ref<SmButton> _exit;
  bool _loading = false;
  bool _musicStopped = false;
};

/// The thieves raid the heroine's bananas, and she takes up her hammer.
struct W1StartComics final : ComicsPage {
  W1StartComics();
};

/// The victory and the feast.
struct W1EndComics final : ComicsPage {
  W1EndComics();
};

} // namespace game
