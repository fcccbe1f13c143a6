// Measures the figures of docs/performance.md. A process can hold one game, so the benchmarks run
// once each, in order, as one long visit of one player.

#include "game/Main.h"
#include "Floor.h"
#include "Player.h"
#include "Table.h"
#include "base/Process.h"
#include "drive/Bot.h"
#include "drive/Reports.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "runtime/Application.h"
#include "runtime/Store.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <iostream>
#include <numeric>

namespace bench {
namespace {

using enum Figure::Bar;

constexpr int heaviestLevel = 16;
constexpr game::TimeOfDay afternoon = game::TimeOfDay::EVENING;
constexpr double splashSeconds = 2.3;
// Ends a play that never reaches the end menu; at 20 ms a frame this is ten minutes of game time.
constexpr std::size_t longestPlay = 30000;

// The process id keeps the folders of simultaneous runs apart.
const std::filesystem::path savesFolder =
    std::filesystem::temp_directory_path() / ("quorvex-bench-" + std::to_string(getpid()));
std::vector<Figure> figures;

// Built on the first call, which main makes inside its try block, and never deleted.
Player& player() {
  static auto* const player = new Player(savesFolder);
  return *player;
}

double sum(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end());
}

// Needs at least one value, as an empty list would divide zero by zero.
double mean(const std::vector<double>& values) {
  return sum(values) / static_cast<double>(values.size());
}

// Sorts its own copy, so callers keep their order. The index rounds down: of 200 values, 99 picks
// index 199 * 99 / 100 = 197, and 100 picks the largest. The list must not be empty, because
// size() - 1 would wrap.
double percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

std::string milliseconds(double seconds) {
  return fixed(seconds * 1000, 2) + " ms";
}

void openHeaviestLevel() {
  player().goToMap();
  player().openLevel(heaviestLevel, afternoon);
  player().game().startLevel();
}

/// Has the bot play to the end menu, and returns each frame's seconds without the bot's thinking.
std::vector<double> timePlay(const std::function<void(std::size_t frame)>& afterFrame) {
  drive::Driver& game = player().game();
  drive::Bot bot(game);
  std::vector<double> frames;
  while (game.phase() != drive::Phase::Ended && frames.size() < longestPlay) {
    // The bot cannot play on while the game is paused, so the level is set going again first.
    if (game::Main::Paused()) {
      game.startLevel();
    }
    bot.think();
    frames.push_back(player().timeFrame());
    // Runs outside the timed frame, with a number that counts from 1.
    afterFrame(frames.size());
  }
  return frames;
}

double startUp() {
  const double wait = player().startUpWait();
  figures.push_back({"start-up beyond the splash's 2.3 s", wait - splashSeconds, 2, "s", AtMost,
                     0.5, fixed(wait, 2) + " s in all"});
  return wait;
}

double frames() {
  // The floor is timed in bursts all through the play, so that both meet the same machine. A
  // burst's first frames only warm the caches.
  constexpr std::size_t framesBetweenBursts = 200;
  constexpr int burst = 40;
  constexpr int warmUp = 5;

  openHeaviestLevel();
  Floor floor;
  std::vector<double> floors;
  gpu::FrameCounters most;
  const auto times = timePlay([&](std::size_t frame) {
    // This refers to the device's own counters, and the floor draws on the same device, so the
    // maxima are taken before any burst. Draw calls and triangles are compared separately and may
    // peak in different frames.
    const gpu::FrameCounters& drawn = gpu::Device::current()->counters();
    most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
    // Bursts follow frames 1, 201, 401 and so on. Each draws 45 floors, with i from -5 to 39, and
    // keeps the 40 from i = 0 on. Even a short play gets one burst, so `floors` is not empty after
    // the first frame.
    for (int i = -warmUp; frame % framesBetweenBursts == 1 && i < burst; ++i) {
      if (const double seconds = secondsOf([&] { floor.draw(); }); i >= 0) {
        floors.push_back(seconds);
      }
    }
  });

  const double slow = percentile(times, 99);
  // Stated as a multiple of the floor, so that a machine's speed largely cancels out: 6 ms against
  // a floor of 2 ms is 3.00 and just meets the bar.
  figures.push_back({"mean frame, drawn and finished", mean(times) / mean(floors), 2, "floors",
                     AtMost, 3,
                     milliseconds(mean(times)) + " over " + std::to_string(times.size()) +
                         " frames; the floor is " + milliseconds(mean(floors))});
  figures.push_back({"99th-percentile frame", slow / mean(floors), 2, "floors", AtMost, 4,
                     milliseconds(slow) + "; the slowest is " +
                         milliseconds(percentile(times, 100)) + ", the floor's own 99th " +
                         milliseconds(percentile(floors, 99))});
  figures.push_back({"draw calls in a frame", static_cast<double>(most.drawCalls), 0, "", AtMost,
                     120, "at most " + std::to_string(most.triangles) + " triangles"});
  return mean(times);
}

double withoutDrawing() {
  openHeaviestLevel();
  // Has to come after the level is opened, because the lingering on the way there switches drawing
  // on again.
  runtime::Application::instance().setDrawing(false);
  const double frame = mean(timePlay([](std::size_t) {}));
  runtime::Application::instance().setDrawing(true);
  // One frame's 20 ms of game time over the time it took: 50 µs would give 400 times real time.
  figures.push_back({"the game without drawing", runtime::frameMilliseconds / 1000.0 / frame, 0,
                     "x real time", AtLeast, 100, fixed(frame * 1e6, 0) + " µs a frame"});
  return frame;
}

double levelLoads() {
  std::vector<double> waits;
  std::string slowest;
  player().goToMap();
  // The time of day is the outer loop, so that no level finds its terrain still loaded.
  for (const game::TimeOfDay pora : game::timesOfDay) {
    for (const auto& level : game::Main::Poziomy().front()) {
      if (level->offers(pora)) {
        waits.push_back(player().openLevel(level->nr(), pora));
        // The 100th percentile of the waits so far is their maximum, so this holds when the newest
        // is the slowest yet. On a tie the later level is named.
        if (waits.back() == percentile(waits, 100)) {
          // Level numbers count from 0 in the code and from 1 in the table: 16 is shown as 17.
          slowest = std::to_string(level->nr() + 1);
        }
        // openLevel starts from the map, so each round has to end there.
        player().goToMap();
      }
    }
  }
  figures.push_back({"chooser to start menu, any level", percentile(waits, 100), 2, "s", AtMost,
                     0.5,
                     "level " + slowest + "; the mean of " + std::to_string(waits.size()) + " is " +
                         fixed(mean(waits), 2) + " s"});
  return mean(waits);
}

double memory() {
  const double seconds = secondsOf([] {
    player().goToMap();
    player().visitEveryPage();
    openHeaviestLevel();
    player().goToMap();
  });
  const nlohmann::json stats = drive::statsReport();
  // The report counts in KiB: 204800 becomes 200 MiB.
  const auto mebibytes = [&](const char* key) { return stats[key].get<double>() / 1024; };
  figures.push_back({"peak resident memory", mebibytes("peakRssKiB"), 0, "MiB", AtMost, 200,
                     "over the whole run; " + fixed(mebibytes("rssKiB"), 0) + " MiB at its end"});
  return seconds;
}

/// `measure` adds its figures to the table, and returns the seconds for Google Benchmark to show.
void add(const char* name, double (*measure)()) {
  // One iteration only, because each call of `measure` plays through the game again and adds its
  // rows to the table once more.
  benchmark::RegisterBenchmark(name,
                               [measure](benchmark::State& state) {
                                 while (state.KeepRunning()) {
                                   state.SetIterationTime(measure());
                                 }
                               })
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return EXIT_FAILURE;
  }
  // The order matters: the peak that `memory` reads covers the whole process, so it runs after the
  // others.
  bench::add("startUp", bench::startUp);
  bench::add("frames", bench::frames);
  bench::add("withoutDrawing", bench::withoutDrawing);
  bench::add("levelLoads", bench::levelLoads);
  bench::add("memory", bench::memory);

  int exitCode = EXIT_SUCCESS;
  try {
    // Starts the game before any benchmark runs, so a failure to start is caught below and
    // `startUp` only reads the wait already measured.
    bench::player();
    benchmark::RunSpecifiedBenchmarks();
    std::cout << '\n';
    bench::printTable(std::cout, bench::figures);
  } catch (const std::exception& error) {
    base::warn(error.what());
    exitCode = EXIT_FAILURE;
  }
  // Reached after success and failure alike. The saves are closed before their folder is removed,
  // and endProcess comes last because it does not return.
  runtime::closeSaves();
  std::filesystem::remove_all(bench::savesFolder);
  base::endProcess(exitCode);
}
