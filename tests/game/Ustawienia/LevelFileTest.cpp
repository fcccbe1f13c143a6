/*
 * Checks how a level file becomes enemy records: coordinates are scaled, paths get the spawn as
 * first point, and bad input raises an error that names file, record and field. The tests derive
 * their input from one valid record by replacing a piece of its text, so each case differs from it
 * in a single place.
 */
#include "game/Ustawienia/UstawieniaPoziomow/LevelFile.h"

#include "runtime/Scratch.h"

namespace game {
namespace {

using LevelFile = runtime::ScratchTest;

const std::string gorilla = R"({"fala":3,"pora":2,"delay":700,"meshType":1,"x":40,"z":-16,)"
                            R"("dodatki":0,"TypMalpy":2,"ileBananow":1,"path":[[32,-8],[0,0]]})";

// Changes the first occurrence of `from` in a copy of the record. The text must occur there, since
// replace throws when find has no position to give.
std::string gorillaWith(const std::string& from, const std::string& to) {
  return std::string(gorilla).replace(gorilla.find(from), from.size(), to);
}

// The file's numbers are divided by 1.6: the spawn 40, -16 becomes 25, -10 and the path point 32,
// -8 becomes 20, -5. An empty path still yields the spawn as its only point.
TEST_F(LevelFile, RecordsAreScaledAndTheirPathsStartAtTheSpawn) {
  writeFile("level.json", "[" + gorilla + "," + gorillaWith("[32,-8],[0,0]", "") + "," +
                              gorillaWith(R"("meshType":1)", R"("meshType":2)") + "]");
  const auto records = readLevelFile("level.json");

  ASSERT_EQ(records.size(), 3U);
  const MalpaSettings& first = records[0];
  EXPECT_EQ(first.fala, 3U);
  EXPECT_EQ(first.pora, TimeOfDay::NIGHT);
  EXPECT_EQ(first.Delay(), 700);
  EXPECT_EQ(first.dodatki, MonkeyHitTypes::EMPTY_MONKEY);
  EXPECT_EQ(first.TypChodzenia, MonkeyMoveTypes::LATANIE);
  EXPECT_EQ(glm::dvec2(first.x, first.z), glm::dvec2(25, -10));
  EXPECT_EQ(first.path, (MalpaSettings::Path{{25, -10}, {20, -5}, {0, 0}}));
  EXPECT_EQ(records[1].path, (MalpaSettings::Path{{25, -10}}));
  EXPECT_EQ(MalpaSettings::getGoldNumberForMonkey(first), 8U);
  // The third record differs from the first only in its meshType, and that alone takes its gold
  // from 8 to 0.
  EXPECT_EQ(MalpaSettings::getGoldNumberForMonkey(records[2]), 0U);
}

TEST_F(LevelFile, ABadRecordIsNamedWithItsFileAndField) {
  // The delay 4294967396 is 2^32 + 100, which would pass as 100 if it were cut to 32 bits. Records
  // and path points are numbered from 1 in the messages, and a bare number counts as a record
  // without its first field.
  const std::pair<std::string, std::string> cases[] = {
      {gorillaWith(R"("fala":3)", R"("fala":4)"), "fala must be a whole number from 0 to 3"},
      {gorillaWith(R"("pora":2)", R"("pora":3)"), "pora must be"},
      {gorillaWith("700", "-1"), "delay must be"},
      {gorillaWith("700", "4294967396"), "delay must be"},
      {gorillaWith(R"("meshType":1)", R"("meshType":3)"), "meshType must be"},
      {gorillaWith("40", "40.5"), "x must be"},
      {gorillaWith("-16", R"("far")"), "z must be"},
      {gorillaWith(R"("dodatki":0)", R"("dodatki":2)"), "dodatki must be"},
      {gorillaWith(R"("TypMalpy":2,)", ""), "TypMalpy is missing"},
      {gorillaWith("[[32,-8],[0,0]]", "7"), "path must be an array"},
      {gorillaWith("[0,0]", "[0]"), "path point 2 must be [x, z]"},
      {gorillaWith("32", "501"), "path point 1 must be a whole number from -500 to 500"},
      {"12", "fala is missing"},
      {gorilla.substr(0, 60), "[json.exception.parse_error"},
  };
  for (const auto& [record, reason] : cases) {
    // A valid record precedes the bad one, so the message must say record 2, even for text that
    // breaks off in the middle.
    writeFile("level.json", "[" + gorilla + ",\n" + record + "]");
    EXPECT_THAT([] { readLevelFile("level.json"); }, failsWith("level.json: record 2: " + reason));
  }
}

TEST_F(LevelFile, AFileWithoutRecordsIsAnError) {
  const auto read = [] { readLevelFile("level.json"); };
  // Nothing has been written yet, so this is the case of a file that does not exist.
  EXPECT_THAT(read, failsWith("level.json: "));
  for (const std::string_view text : {"", "[]", gorilla.c_str()}) {
    writeFile("level.json", text);
    EXPECT_THAT(read, failsWith("level.json: ")) << text;
  }
}

} // namespace
} // namespace game
