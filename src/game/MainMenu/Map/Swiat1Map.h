#pragma once

#include "game/MainMenu/Map/SwiatMapBase.h"
#include "game/Ustawienia/SharedData.h"

#include <array>

namespace game {

class ComicsPage;
class ImageW;
class LevelMenu;
class LoaderEngine;
class Main;
class MapBackground;
class SmButton;

/// The map of the first world: its 17 levels, its two comics, and the corner buttons that open the
/// store, the bonus picture and the achievements.
class Swiat1Map final : public SwiatMapBase, public SharedData {
public:
  /// The corner buttons go on `page`, so that they neither scroll nor zoom.
  Swiat1Map(Main& main, ui::Container& page);

  void Activate() override;
  void DeActivate() override;
  bool Prev() override;
  void playPoziom(const LevelButton& lvl) override;
  void dispose() override;

  std::string DataName() const override { return "Swiat1MapSharedData"; }
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  void startLoading() override;
  void build();
  void addLevelButtons(LoaderEngine& loader);
  void addComicButton(LoaderEngine& loader, ui::Point position, void (Swiat1Map::*play)());
  void placeCornerButtons();
  void slideCornerButtons(bool in);

  void enter();
  void entered();
  bool endComicIsDue() const;
  bool tellsStory() const override;
  void playStartComic();
  void playEndComic();
  void playComic(bool& shown, base::Ref<ComicsPage> comic);
  void comicGone();

  Main& _main;
  ui::Container& _page;
  base::Ref<MapBackground> _background;
  std::array<base::Ref<ImageW>, 2> _halves;
  base::Ref<LevelMenu> _chooser;
  base::Ref<SmButton> _store;
  base::Ref<SmButton> _bonus;
  base::Ref<SmButton> _achievements;
  base::Ref<ComicsPage> _comic;

  ui::TweenSlot _levelsFade;
  std::array<ui::TweenSlot, 3> _cornerSlides;

  bool _startComicShown = false;
  bool _endComicShown = false;
};

} // namespace game
