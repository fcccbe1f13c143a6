/*
 * Exercises the store of saved progress against what is really on disk. A test sets and flushes
 * values through openStore, then looks at the file through a separate Database connection or
 * reopens it with openSaves, as the next start of a game would. The harder tests break something
 * in between: a full disk, a moved folder, missing permissions, damaged bytes or a killed process.
 * Tests close the saves before another SaveFile or process opens the same folder, because an open
 * one refuses a second copy.
 */
#include "runtime/Store.h"

#include "runtime/Database.h"
#include "runtime/SaveFile.h"
#include "runtime/Scratch.h"
#include "support/FullDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace runtime {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Stores : public ScratchTest {
protected:
  Stores() { openSaves(folder); }
  ~Stores() override { closeSaves(); }

  static void save(const std::string& store, int value) {
    openStore(store).set("n", value);
    openStore(store).flush();
  }

  /// What another program sees in the file.
  std::vector<std::string> rows() const {
    std::vector<std::string> rows;
    Database(file, Database::Mode::Existing)
        .run("SELECT store || ' ' || key || ' ' || value FROM entries ORDER BY 1", {},
             [&](Database::Row row) { rows.emplace_back(row[0]); });
    return rows;
  }

  /// Expects `play` to succeed, and to say `said`, in a process for which `folders` have `mode`.
  /// Root may do anything, so the process plays as nobody.
  static void expectPlayAsNobody(std::initializer_list<std::filesystem::path> folders,
                                 std::filesystem::perms mode, const std::function<bool()>& play,
                                 const std::string& said) {
    const auto asNobody = [&] {
      constexpr uid_t nobody = 65534;
      // EXPECT_EXIT runs this in a child process, so giving up root leaves the test itself
      // unaffected. Code 2 tells a failed setuid from a play that returned false, and _exit skips
      // the destructors and exit handlers inherited from the parent.
      if (getuid() == 0 && setuid(nobody) != 0) {
        _exit(2);
      }
      _exit(play() ? 0 : 1);
    };
    for (const auto& path : folders) {
      std::filesystem::permissions(path, mode);
    }
    EXPECT_EXIT(asNobody(), testing::ExitedWithCode(0), said);
    for (const auto& path : folders) {
      std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
  }

  static constexpr auto readOnly = std::filesystem::perms(0555);
  const std::filesystem::path file = folder / "saves.db";
};

TEST_F(Stores, FlushedValuesAreJsonRowsAndComeBack) {
  Store& store = openStore("A");
  store.set("count", 4294967295U);
  store.set("flag", true);
  store.set("share", 0.1);
  store.set("text", "a \"b\"");
  store.flush();
  store.set("unflushed", 1);
  save("B", 1);
  openStore("B").clear();
  EXPECT_THAT(rows(), ElementsAre("A count 4294967295", "A flag true", "A share 0.1",
                                  R"(A text "a \"b\"")"));

  openSaves(folder);
  EXPECT_EQ(openStore("A").getUnsigned("count"), 4294967295U);
  EXPECT_TRUE(openStore("A").getBool("flag"));
  EXPECT_EQ(openStore("A").getNumber("share"), 0.1);
  EXPECT_EQ(openStore("A").getText("text"), "a \"b\"");
  EXPECT_FALSE(openStore("A").has("unflushed"));
}

TEST_F(Stores, AValueOfTheWrongTypeOrRangeReadsAsTheFallback) {
  // 0 and 8 lie just outside the range 1 to 7, while "3" as text and [3] hold a good number in the
  // wrong type. The 3 saved first differs from the fallback 1, so a value kept from before would
  // show.
  for (const char* value : {"0", "8", "-1", "2.5", "1e99", "true", "\"3\"", "null", "[3]", "{"}) {
    save("A", 3);
    closeSaves();
    Database(file, Database::Mode::Existing).run("UPDATE entries SET value = ?", {value});
    openSaves(folder);
    EXPECT_TRUE(openStore("A").has("n")) << value;
    EXPECT_EQ(openStore("A").getUnsigned("n", 1, 1, 7), 1U) << value;
  }
}

TEST_F(Stores, ARowOfAStoreWhoseNameOnlyBeginsWithAnothersIsNotTakenForIt) {
  using namespace std::string_view_literals;
  save("A", 3);
  closeSaves();
  // The sv literal keeps the zero byte in the name; a comparison that stopped at it would see
  // plain "A". Rowid -1 puts this row before the real one in rowid order.
  Database(file, Database::Mode::Existing)
      .run("INSERT INTO entries(rowid, store, key, value) VALUES (-1, ?, 'n', '9')", {"A\0x"sv});
  openSaves(folder);
  EXPECT_EQ(openStore("A").getInt("n"), 3);
  save("A", 4);
  openSaves(folder);
  EXPECT_EQ(openStore("A").getInt("n"), 4);
}

TEST_F(Stores, AGroupWritesWhenItEndsAndAnUnchangedStoreWritesNothing) {
  save("A", 1);
  {
    const FlushGroup group;
    save("A", 2);
    save("B", 3);
    EXPECT_THAT(rows(), ElementsAre("A n 1"));
  }
  EXPECT_THAT(rows(), ElementsAre("A n 2", "B n 3"));

  const FullDisk full;
  // 2 is already stored, so the flush has nothing to write and never meets the full disk.
  EXPECT_THAT(warningsOf([] { save("A", 2); }), IsEmpty());
}

TEST_F(Stores, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
  save("A", 1);
  closeSaves();
  {
    const FullDisk full;
    EXPECT_THAT(warningsOf([&] {
                  openSaves(folder);
                  EXPECT_EQ(openStore("A").getInt("n"), 1);
                  save("A", 2);
                  save("B", 3);
                }),
                ElementsAre(AllOf(HasSubstr("saves.db"), HasSubstr("(File too large)"))));
  }
  // Flushing C also writes what A and B could not, so a failed write has to stay pending.
  save("C", 4);
  EXPECT_THAT(rows(), ElementsAre("A n 2", "B n 3", "C n 4"));

  // A second stretch is reported again, and quitting before the next flush still keeps its work.
  {
    const FullDisk full;
    EXPECT_THAT(warningsOf([] { save("A", 5); }), ElementsAre(HasSubstr("saves.db")));
  }
  closeSaves();
  EXPECT_THAT(rows(), ElementsAre("A n 5", "B n 3", "C n 4"));
}

TEST_F(Stores, AFolderRemovedOrReplacedWhileTheGameRunsLosesNothing) {
  namespace fs = std::filesystem;
  const fs::path saves = folder / "saves";
  const fs::path moved = folder / "moved.db";
  const auto remove = [&] { fs::remove_all(saves); };
  const auto move = [&] { fs::rename(saves / "saves.db", moved); };
  using Warnings = testing::Matcher<std::vector<std::string>>;
  const struct {
    const char* mishap;
    std::function<void()> play;
    std::vector<int> kept; ///< A, B and C as the next start reads them
    Warnings said;
  } cases[] = {
      {"folder removed",
       [&] { save("A", 1), remove(), save("B", 2), save("C", 3); },
       {1, 2, 3},
       IsEmpty()},
      {"file moved",
       [&] { save("A", 1), move(), save("B", 2), save("C", 3); },
       {1, 2, 3},
       IsEmpty()},
      {"folder made a file",
       [&] {
         // A plain file stands where the folder was, so B's flush fails and warns. Once it is
         // gone, C's flush has to recreate the folder and write all three values.
         save("A", 1), remove();
         std::ofstream(saves) << "not a folder";
         save("B", 2), fs::remove(saves), save("C", 3);
       },
       {1, 2, 3},
       ElementsAre(HasSubstr("saves.db"))},
      {"folder removed after a failed write",
       [&] {
         save("A", 1);
         {
           const FullDisk full;
           save("B", 2);
         }
         remove(), save("C", 3);
       },
       {1, 2, 3},
       ElementsAre(HasSubstr("saves.db"))},
      {"folder removed with nothing more to write",
       [&] { save("A", 1), remove(); },
       {1, 0, 0},
       IsEmpty()},
      {"a failed write of the whole",
       [&] {
         save("A", 1);
         {
           const FullDisk full;
           remove(), save("B", 2);
         }
         save("C", 3);
       },
       {1, 2, 3},
       ElementsAre(HasSubstr("saves.db"))},
      {"file moved and brought back",
       [&] {
         // The file brought back holds only A, since B was saved while it was away. C's flush must
         // notice the swap and write B again.
         save("A", 1), move(), save("B", 2), fs::rename(moved, saves / "saves.db"), save("C", 3);
       },
       {1, 2, 3},
       IsEmpty()},
      // A file that someone else put in its place is left alone, and read next.
      {"another file put in its place",
       [&] {
         save("A", 1), remove(), fs::create_directories(saves);
         Database(saves / "saves.db", Database::Mode::Create).run("CREATE TABLE theirs(x)");
         save("B", 2);
       },
       {0, 0, 0},
       ElementsAre(HasSubstr("another file took its place"))},
  };
  closeSaves();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.mishap);
    fs::remove_all(saves);
    openSaves(saves);
    EXPECT_THAT(warningsOf([&] {
                  test.play();
                  closeSaves();
                }),
                test.said);
    EXPECT_THAT(warningsOf([&] { openSaves(saves); }), IsEmpty());
    EXPECT_THAT((std::vector{openStore("A").getInt("n"), openStore("B").getInt("n"),
                             openStore("C").getInt("n")}),
                test.kept);
    closeSaves();
  }
}

TEST_F(Stores, AReadOnlyFolderStillGivesItsProgress) {
  save("A", 1);
  closeSaves();
  std::filesystem::permissions(file, std::filesystem::perms(0444));
  expectPlayAsNobody(
      {folder}, readOnly,
      [&] {
        openSaves(folder);
        const int stored = openStore("A").getInt("n");
        save("A", 2);
        return stored == 1;
      },
      "cannot be saved");
}

TEST_F(Stores, AReadOnlyFolderGivesTheProgressStillInItsLog) {
  // A game that was killed leaves its last flushes in the log; the log's index may be gone with
  // it, and a folder that is read-only allows no new one.
  save("A", 1);
  const auto kept = folder / "kept";
  std::filesystem::create_directory(kept);
  // The copies are made while the saves are open, since closing them can fold the log into the
  // database and delete it. The log's index is not copied, which gives the state described above.
  for (const char* name : {"saves.db", "saves.db-wal"}) {
    std::filesystem::copy_file(folder / name, kept / name);
    std::filesystem::permissions(kept / name, std::filesystem::perms(0444));
  }
  ASSERT_GT(std::filesystem::file_size(kept / "saves.db-wal"), 0U);
  closeSaves();
  // The outer folder needs the mode too, because nobody must pass through it to reach the copies.
  expectPlayAsNobody(
      {kept, folder}, readOnly,
      [&] {
        openSaves(kept);
        return openStore("A").getInt("n") == 1;
      },
      "");
}

TEST_F(Stores, AFileThatCannotBeReachedStopsTheGameRatherThanStartingAfresh) {
  save("A", 1);
  closeSaves();
  // Mode 0700 admits only the owner, so a process that went from root to nobody can't enter the
  // folder.
  expectPlayAsNobody(
      {folder}, std::filesystem::perms::owner_all,
      [&] {
        try {
          openSaves(folder);
        } catch (const base::FileError& error) {
          // The message is repeated as a warning because EXPECT_EXIT matches what the child prints
          // to stderr.
          base::warn(error.what());
          return true;
        }
        return false;
      },
      "saves.db: Permission denied");
}

TEST_F(Stores, ADamagedFileIsMovedAsideAndNeverOverwritten) {
  save("A", 1);
  closeSaves();
  Bytes garbled = readDiskFile(file);
  // The first 4096 bytes stay intact, file header included, so the file still looks like a
  // database and the damage lies further in.
  std::fill(garbled.begin() + 4096, garbled.end(), 0xA5);
  // A sound database whose table is not ours.
  Database(folder / "foreign.db", Database::Mode::Create).run("CREATE TABLE entries(x)");
  const Bytes foreign = readBytes("foreign.db");
  // The order matters: each round's file is moved to the next free name, so the second gets
  // "damaged2" and the third "damaged3".
  const std::pair<const char*, Bytes> cases[] = {{"saves.db.damaged", Bytes(5000, 'x')},
                                                 {"saves.db.damaged2", garbled},
                                                 {"saves.db.damaged3", foreign}};
  for (const auto& [kept, bytes] : cases) {
    writeFile("saves.db", bytes);
    EXPECT_THAT(warningsOf([&] { openSaves(folder); }), ElementsAre(HasSubstr(kept)));
    EXPECT_FALSE(openStore("A").has("n"));
    save("A", 2);
    EXPECT_THAT(rows(), ElementsAre("A n 2"));
    closeSaves();
  }
  // Compared only after all rounds, so a later round that overwrote an earlier rescue would show.
  for (const auto& [kept, bytes] : cases) {
    EXPECT_EQ(readBytes(kept), bytes);
  }
}

TEST_F(Stores, ADamagedFileIsMovedAsideWithItsLogAsItWasFound) {
  save("A", 1);
  closeSaves();
  {
    // A killed game's last flush, still in the log.
    Database killed(file, Database::Mode::Existing);
    // SQLite normally folds the log into the file and deletes it when the last connection closes,
    // which would leave no log to find.
    killed.keepLogOnClose();
    killed.run("UPDATE entries SET value = '2'");
  }
  Bytes damaged = readDiskFile(file);
  std::fill(damaged.begin() + 4096, damaged.end(), 0xA5);
  writeFile("saves.db", damaged);
  const Bytes log = readBytes("saves.db-wal");

  EXPECT_THAT(warningsOf([&] { openSaves(folder); }), ElementsAre(HasSubstr("saves.db.damaged")));
  EXPECT_EQ(readBytes("saves.db.damaged"), damaged);
  EXPECT_EQ(readBytes("saves.db.damaged-wal"), log);
}

TEST_F(Stores, ASecondCopyIsRefused) {
  EXPECT_THAT([&] { SaveFile second(folder); }, failsWith("another copy"));
  closeSaves();
  EXPECT_NO_THROW(SaveFile{folder});
}

TEST_F(Stores, AKillLosesNoFinishedFlushAndTearsNoGroup) {
  // An SQLite connection must not be carried across fork, so the child opens its own.
  closeSaves();
  for (int round = 0; round < 200; ++round) {
    int finished[2];
    ASSERT_EQ(pipe(finished), 0);
    const pid_t child = fork();
    if (child == 0) {
      openSaves(folder);
      // The number is sent in the loop's condition, after the previous round's group has been
      // destroyed and so written. A number in the pipe therefore proves that its flush finished.
      for (int n = openStore("A").getInt("n"); write(finished[1], &n, sizeof n) > 0;) {
        const FlushGroup group;
        save("A", ++n);
        save("B", n);
      }
      _exit(1);
    }
    // With this end still open in the parent, the draining loop below would never see end of file
    // and would block.
    close(finished[1]);
    int last = 0;
    ASSERT_GT(read(finished[0], &last, sizeof last), 0);
    // Waits from 0 to 199 * 37 = 7363 microseconds move the kill to different points of the flush
    // cycle.
    usleep(static_cast<useconds_t>(round * 37));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(finished[0], &last, sizeof last) > 0) {
    }
    close(finished[0]);

    openSaves(folder);
    // The child may die after a flush but before reporting it: with 7 as the last number read, 8
    // may be stored. A and B must match either way, as one group wrote both.
    ASSERT_GE(openStore("A").getInt("n"), last);
    ASSERT_EQ(openStore("A").getInt("n"), openStore("B").getInt("n"));
    closeSaves();
  }
}

} // namespace
} // namespace runtime
