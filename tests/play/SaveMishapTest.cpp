/*
 * Runs the whole game while something goes wrong with its saves: a kill, a full disk, a read-only
 * folder, a damaged file, a second copy or wrong values. The fixture first writes a known save and
 * closes it, and after each process has ended the tests read the save file directly to see what
 * was really stored. The expected gold is always worked out from the same starting sum.
 */
#include "drive/Pictures.h"
#include "drive/Saves.h"
#include "runtime/Database.h"
#include "runtime/Files.h"
#include "runtime/SaveFile.h"
#include "support/DriveProcess.h"
#include "support/Environment.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/prctl.h>

#include <csignal>
#include <iostream>
#include <random>
#include <thread>

namespace picture = drive::picture;

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr unsigned startingGold = 9000;

auto isOneLineWith(const std::string& text) {
  // The pattern has to match the whole text, so it allows just one newline, at the very end.
  return testing::AllOf(HasSubstr(text), testing::MatchesRegex("[^\n]*\n"));
}

/// The whole game on saves that something happens to.
struct SaveMishap : testing::Test {
  SaveMishap() { startOver(); }

  void startOver() const {
    fs::remove_all(saves.path);
    runtime::openSaves(saves.path);
    drive::saves::returningPlayer();
    drive::saves::gold(startingGold);
    runtime::closeSaves();
  }

  static void openStore(DriveProcess& game) {
    game("boot");
    game("press " + picture::play);
    game("press " + picture::store);
    // The price of 100 on a card is the sign that the store page is up.
    game("wait 100");
    game("frames 30");
  }

  /// The stored progress is there, and the game plays on although it cannot add to it.
  void expectPlayWithoutSaving(DriveProcess& game) const {
    openStore(game);
    game("press 100");
    // The purchase counts within the running game, 9000 less 100 making 8900, although the file
    // must still hold 9000 at the end.
    EXPECT_EQ(game("state")["gold"], startingGold - 100);
    game("level 0 0");
    EXPECT_EQ(game("autoplay 9000")["level"]["won"], true);
    EXPECT_EQ(game.finish(), 0);
    // Several things want saving during the purchase and the level, yet the player is told once
    // only.
    EXPECT_THAT(game.errors(), isOneLineWith("cannot be saved"));
    EXPECT_EQ(wealth().at("User.Gold").at("userGold"), runtime::StoredValue(1.0 * startingGold));
  }

  /// The stored gold and strikes.
  runtime::SaveFile::Records wealth() const {
    auto records = runtime::SaveFile(saves.path).read();
    // Other stores may change from run to run without a purchase, so only gold and the strikes are
    // compared.
    std::erase_if(records, [](const auto& store) {
      return store.first != "User.Gold" && !store.first.ends_with(".Hit");
    });
    return records;
  }

  const TempFolder saves;
  const fs::path file = saves.path / "saves.db";
};

// The first part learns what is stored after 0 to 4 purchases. The second kills the game at a
// random moment of one purchase and accepts only the state before it or the state after it, so
// gold taken without the strike, or the reverse, fails.
TEST_F(SaveMishap, AKillDuringAPurchaseLeavesAllOfItOrNone) {
  const std::array prices{"100", "500", "300", "400"};
  std::vector<runtime::SaveFile::Records> afterPurchases;
  const auto buy = [&](DriveProcess& game, std::size_t count) {
    openStore(game);
    for (const std::string price : std::span(prices).first(count)) {
      game("press " + price);
    }
  };
  for (std::size_t count = 0; count <= prices.size(); ++count) {
    startOver();
    DriveProcess game(saves.path);
    buy(game, count);
    // The kill leaves no chance to save on the way out, so what is read next was stored by the
    // purchases themselves.
    game.kill(SIGKILL);
    game.finish();
    // All five states must differ, or the second part could not tell a finished purchase from one
    // that never happened.
    ASSERT_THAT(afterPurchases, testing::Not(testing::Contains(wealth())));
    afterPurchases.push_back(wealth());
  }

  const int kills = fromEnvironment("KILLS", 4);
  int tooLate = 0;
  std::mt19937 random;
  for (int round = 0; round < kills; ++round) {
    startOver();
    // Takes the four purchases in turn, so the default of four rounds interrupts each of them
    // once.
    const std::size_t done = round % prices.size();
    DriveProcess game(saves.path);
    buy(game, done);
    // Sent without waiting for the answer, so that the kill can fall into the middle of the
    // purchase.
    game.writeLine(std::string("press ") + prices[done]);
    // Waits from 0 to just under 6 ms. The generator has its default seed, so the waits are the
    // same in every run, though the moment that the kill hits is not.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
    game.kill(SIGKILL);
    game.finish();
    ASSERT_THAT(wealth(), testing::AnyOf(afterPurchases[done], afterPurchases[done + 1]));
    tooLate += wealth() != afterPurchases[done] ? 1 : 0;
  }
  std::cout << tooLate << " of " << kills << " kills came after the purchase was stored\n";
}

TEST_F(SaveMishap, AFullDiskDoesNotStopThePlay) {
  std::optional<FullDisk> full(std::in_place);
  DriveProcess game(saves.path);
  // The disk counts as full only while the process is started, and the checks still expect that
  // process to be unable to save.
  full.reset();
  expectPlayWithoutSaving(game);
}

TEST_F(SaveMishap, AReadOnlyFolderDoesNotStopThePlay) {
  // Root's children could otherwise write anywhere.
  if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0) {
    GTEST_SKIP() << "root cannot give up its rights here";
  }
  fs::permissions(file, fs::perms(0444));
  // Without write permission on the folder, no new file can be made beside the database either.
  fs::permissions(saves.path, fs::perms(0555));
  DriveProcess game(saves.path);
  expectPlayWithoutSaving(game);
  // Given back so that the folder can be emptied when the test is over.
  fs::permissions(saves.path, fs::perms::owner_all);
}

TEST_F(SaveMishap, ADamagedFileIsKeptAndTheGameStartsAfresh) {
  fs::resize_file(file, fs::file_size(file) / 2);
  const auto remains = runtime::readDiskFile(file);
  // The first run reports the damage in one line. The second finds a new save and has nothing to
  // say.
  for (const bool first : {true, false}) {
    DriveProcess game(saves.path);
    game("boot");
    EXPECT_EQ(game("state")["gold"], 0);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(testing::Value(game.errors(), isOneLineWith("saves.db.damaged")), first);
  }
  // Compared after both runs, so neither of them may have changed or replaced the file that was
  // put aside.
  EXPECT_EQ(runtime::readDiskFile(saves.path / "saves.db.damaged"), remains);
}

TEST_F(SaveMishap, ASecondCopyRefusesToStartAndLeavesTheFirstAlone) {
  DriveProcess first(saves.path);
  openStore(first);
  ChildProcess second({ChildProcess::built("quorvex"), "--saves", saves.path});
  EXPECT_EQ(second.finish(), 1);
  EXPECT_THAT(second.errors(), isOneLineWith("another copy"));

  first("press 100");
  EXPECT_EQ(first.finish(), 0);
  // The refused copy must not have cost the first one its hold on the save: its later purchase is
  // stored, leaving 8900.
  EXPECT_EQ(wealth().at("User.Gold").at("userGold"), runtime::StoredValue(startingGold - 100.0));
}

struct WrongValue : SaveMishap, testing::WithParamInterface<const char*> {};

TEST_P(WrongValue, InEveryKeyOfEveryStoreStillGivesAGame) {
  const auto visitEveryPage = [&] {
    DriveProcess game(saves.path);
    game("boot");
    // Read straight after the start, before the won level can add to it.
    const nlohmann::json gold = game("state")["gold"];
    game("map");
    for (const std::string& button : {picture::achievements, picture::bonus}) {
      game("press " + button);
      game("frames 60");
      game("map");
    }
    game("level 0 0");
    EXPECT_EQ(game("autoplay 9000")["level"]["won"], true);
    game("map");
    EXPECT_EQ(game.finish(), 0) << game.errors();
    return gold;
  };
  runtime::openSaves(saves.path);
  drive::saves::allStars();
  runtime::closeSaves();
  // A visit with good values comes first, so that the game has written its stores and there are
  // entries to spoil.
  visitEveryPage();

  // The database is a temporary that is closed at the end of this statement, before the game opens
  // the file again.
  runtime::Database(file, runtime::Database::Mode::Existing)
      .run("UPDATE entries SET value = ?", {GetParam()});
  const nlohmann::json gold = visitEveryPage();
  // A wrong value may be dropped for 0 or taken as it is, but not turned into some third number:
  // 2147483647 has to come out as itself or as 0.
  EXPECT_THAT(gold.dump(), testing::AnyOf("0", GetParam()));
}

// The last two are the most that the counters can hold.
INSTANTIATE_TEST_SUITE_P(, WrongValue,
                         testing::Values("\"text\"", "{not json", "true", "-1", "2.5", "1e300",
                                         "2147483647", "4294967295"));

} // namespace
