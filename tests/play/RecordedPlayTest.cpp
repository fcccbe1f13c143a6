// One play, kept as its touches and what came of them. When a change to the game is meant to alter
// it, have the bot record it anew and review the difference:
//
//     QUORVEX_RECORD=1 build/play_tests --gtest_filter='RecordedPlay.*'

#include "drive/Reports.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace {

struct RecordedPlay : GameTest {
  RecordedPlay() {
    drive::saves::returningPlayer();
    drive::saves::everythingBought(6);
    play(8, game::TimeOfDay::EVENING);
  }

  /// The level's counters, and how many enemies are about and how many of them are killed.
  std::string summary() {
    const nlohmann::json state = drive::stateReport(game());
    std::ostringstream text;
    for (const char* counter : {"wave", "bananas", "score", "coins", "hits"}) {
      text << counter << ' ' << state["level"][counter] << ", ";
    }
    const auto& enemies = state["enemies"];
    const auto killed = std::count_if(enemies.begin(), enemies.end(),
                                      [](const auto& enemy) { return enemy["killed"] == true; });
    text << "killed " << killed << " of " << enemies.size();
    return text.str();
  }

  /// Lines are "FRAME touch PHASE ID X Y", and "FRAME is SUMMARY" whenever the summary changes.
  void record() {
    std::ofstream out(file);
    const auto writeTouch = base::Callback<const runtime::TouchEvent&>::unowned([&](auto& touch) {
      out << frame << " touch " << static_cast<int>(touch.phase) << ' ' << touch.id << ' '
          << touch.x << ' ' << touch.y << '\n';
    });
    runtime::Application::instance().touched.add(writeTouch);
    for (std::string last; game().phase() == drive::Phase::Playing; ++frame) {
      game().autoplay(1);
      if (const std::string now = summary(); std::exchange(last, now) != now) {
        out << frame << " is " << now << '\n';
      }
    }
    runtime::Application::instance().touched.remove(writeTouch);
  }

  const std::filesystem::path file =
      runtime::packageRoot().parent_path() / "test-data" / "recorded-play.txt";
  int frame = 0;
};

TEST_F(RecordedPlay, ComesOutTheSameInEveryFrame) {
  if (std::getenv("QUORVEX_RECORD")) {
    record();
    GTEST_SKIP() << "recorded " << frame << " frames";
  }
  std::ifstream in(file);
  std::string expected;
  int next = 0;
  for (in >> next; in; ++frame) {
    for (std::string kind; in && next == frame; in >> next) {
      if (in >> kind; kind == "touch") {
        int phase = 0;
        int id = 0;
        ui::Point position;
        in >> phase >> id >> position.x >> position.y;
        game().touch(static_cast<runtime::TouchPhase>(phase), id, position);
      } else {
        std::getline(in >> std::ws, expected);
      }
    }
    game().frames(1);
    ASSERT_EQ(summary(), expected) << "in frame " << frame;
  }
  EXPECT_GT(frame, 1000);
}

} // namespace
