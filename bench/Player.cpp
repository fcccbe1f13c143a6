/*
 * Plays the game through its driver and measures waits in the player's time. The constructor
 * prepares the saves, starts the game and waits until it has started; the other methods then move
 * between its pages. Waits that count go through waitUntil, while linger passes uncounted time so
 * that pending work does not fall into the next measurement. goToMap brings the game to the map,
 * from which openLevel and visitEveryPage set out.
 */
#include "Player.h"

#include "drive/Menus.h"
#include "drive/Pictures.h"
#include "drive/Saves.h"
#include "game/Main.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/QuorvexAndroid.h"
#include "gpu/Device.h"
#include "runtime/Application.h"
#include "runtime/Store.h"

#include <chrono>
#include <ctime>

namespace picture = drive::picture;

namespace bench {
namespace {

constexpr double frameSeconds = runtime::frameMilliseconds / 1000.0;
constexpr double unbeatableScore = 1e6;

// The saves are closed again here, before the driver is given the same folder.
void writeSaves(const std::filesystem::path& folder) {
  runtime::openSaves(folder);
  drive::saves::returningPlayer();
  drive::saves::everythingBought();
  drive::saves::allLevelsOpen();
  runtime::closeSaves();
}

void earnEveryStar() {
  for (const auto& level : game::Main::Poziomy().front()) {
    for (const game::TimeOfDay pora : game::timesOfDay) {
      if (level->offers(pora)) {
        level->setScore(unbeatableScore, pora);
      }
    }
  }
}

} // namespace

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Player::Player(const std::filesystem::path& folder) {
  // What the process has used so far went into loading the program and its libraries.
  _startUpWait = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  // Written after the clock is read and outside secondsOf, so preparing the saves adds nothing to
  // the wait.
  writeSaves(folder);
  _startUpWait += secondsOf([&] { _game.emplace(drive::Setup{.saves = folder}); });
  _startUpWait += waitUntil([&] { return _game->game().started(); });
}

double Player::timeFrame() {
  return timeFrameAfter(runtime::frameMilliseconds);
}

double Player::timeFrameAfter(std::int64_t elapsedMilliseconds) {
  return secondsOf([&] {
    _game->frameAfter(elapsedMilliseconds);
    gpu::Device::current()->finish();
  });
}

// Counts each frame as at least 0.02 s: one of 5 ms adds 0.02, one of 35 ms adds 0.035 and moves
// the next frame's clock on by 35 ms. Gives 0 if `done` holds at once.
double Player::waitUntil(const std::function<bool()>& done) {
  double wait = 0;
  // The game's clock moves on by as long as the last frame lasted, as it does in the game's loop.
  double last = frameSeconds;
  for (int frames = 0; !done(); ++frames) {
    if (frames == drive::Driver::defaultPatience) {
      throw drive::Refusal("what the benchmark waits for does not come");
    }
    const auto elapsed =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::duration<double>(last));
    last = std::max(timeFrameAfter(elapsed.count()), frameSeconds);
    wait += last;
  }
  return wait;
}

void Player::linger(int frames) {
  constexpr int drawnEvery = 20;
  for (int frame = 1; frame <= frames; ++frame) {
    // With 100 frames, numbers 20, 40, 60, 80 and 100 are drawn. The last one is drawn whatever
    // its number, which also leaves drawing switched on for the caller.
    runtime::Application::instance().setDrawing(frame % drawnEvery == 0 || frame == frames);
    _game->frames(1);
  }
}

void Player::goToMap() {
  switch (_game->phase()) {
  case drive::Phase::None:
    // On the map there is no such button to press, and only the wait below remains.
    if (_game->find(picture::play)) {
      _game->press(picture::play);
    }
    break;
  case drive::Phase::Ending:
  case drive::Phase::Ended:
    _game->press(picture::back);
    break;
  default:
    // A level is left through its pause menu, so it has to be running first.
    _game->startLevel();
    _game->press(picture::pause);
    _game->press(picture::exit);
  }
  _game->waitFor(picture::store);
  linger();
}

double Player::openLevel(int nr, game::TimeOfDay pora) {
  runtime::Application::instance().setDrawing(false);
  tapLevel(*_game, nr);
  _game->waitFor(picture::card(pora));
  linger();
  // Looked up again, since the card's place may have changed during the linger.
  const ui::Point card = _game->waitFor(picture::card(pora)).area.centre();
  _game->touch(runtime::TouchPhase::Began, 0, card);
  timeFrame();
  _game->touch(runtime::TouchPhase::Ended, 0, card);
  // The count starts after the release; the press and the frame that shows it stay outside.
  return waitUntil([&] { return _game->find(picture::start).has_value(); });
}

void Player::visitEveryPage() {
  // Each star brings an achievement nearer, and their banners cover the buttons for a while.
  constexpr int bannerFrames = 1500;
  constexpr int comicFrames = 500;
  earnEveryStar();
  linger(bannerFrames);

  // Each inner list is a path of buttons pressed in turn, and a single step back leaves it, even
  // after two presses.
  const std::vector<std::vector<std::string>> visits{
      {picture::store, picture::hammersTab}, {picture::achievements}, {picture::bonus}};
  for (const auto& buttons : visits) {
    for (const std::string& button : buttons) {
      _game->press(button);
      linger();
    }
    _game->back();
    linger();
  }
  // The comic's button lies beside the first level.
  tapLevel(*_game, 0);
  linger();
  _game->back();
  _game->press(picture::playComics);
  linger(comicFrames);
  _game->press(picture::exit);
  linger();
}

} // namespace bench
