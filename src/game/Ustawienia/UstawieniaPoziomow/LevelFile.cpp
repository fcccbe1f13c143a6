/*
 * Reads a level's JSON file into enemy records and rejects the file at its first fault. Parsing
 * comes first, then each array element is checked field by field and converted. Errors in a record
 * carry its number, counted from 1, so that the level's data can be corrected by hand. A throw
 * leaves no partial list.
 */
#include "game/Ustawienia/UstawieniaPoziomow/LevelFile.h"

#include "base/Error.h"
#include "runtime/Files.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace game {
namespace {

using Json = nlohmann::json;

/// In level-data units, in which the terrain ends at 400.
constexpr int farthestCoordinate = 500;
// The limit is that of int, so an accepted value fits the conversion.
constexpr int unlimited = std::numeric_limits<int>::max();

base::FileError recordError(std::string_view file, std::size_t number, const std::string& reason) {
  return {file, "record " + std::to_string(number) + ": " + reason};
}

/// Checks and converts one record of a level file.
class RecordReader {
public:
  // Keeps only a view and a reference, so the file name and the parsed JSON must outlive the
  // reader.
  RecordReader(std::string_view file, std::size_t number, const Json& record)
      : _file(file), _number(number), _record(record) {}

  MalpaSettings read() const {
    // Braces, so that the first bad value is the one reported.
    return {count("fala", 0, MalpaSettings::waveCount - 1),
            choice("pora", TimeOfDay::NIGHT),
            count("delay", 0, unlimited),
            choice("meshType", MonkeyMeshTypes::ROCKET),
            coordinate(field("x"), "x"),
            coordinate(field("z"), "z"),
            choice("dodatki", MonkeyHitTypes::MONKEY_WITH_HELMET),
            choice("TypMalpy", MonkeyMoveTypes::LATANIE),
            count("ileBananow", 1, unlimited),
            path()};
  }

private:
  void require(bool condition, const std::string& reason) const {
    if (!condition) {
      throw recordError(_file, _number, reason);
    }
  }

  const Json& field(const std::string& name) const {
    const auto found = _record.find(name);
    if (found == _record.end()) {
      throw recordError(_file, _number, name + " is missing");
    }
    return *found;
  }

  int whole(const Json& value, const std::string& name, int min, int max) const {
    // The range is tested as a double, before narrowing to int, so 5000000000 is refused instead
    // of being cut down. A number written as 3.0 is refused too, because the parser stores it as
    // floating point.
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
      throw recordError(_file, _number,
                        name + " must be a whole number from " + std::to_string(min) + " to " +
                            std::to_string(max));
    }
    return value.get<int>();
  }

  unsigned count(const std::string& name, int min, int max) const {
    // Callers pass a minimum of 0 or more, so the cast never wraps a negative number.
    return static_cast<unsigned>(whole(field(name), name, min, max));
  }

  template <class Enum> Enum choice(const std::string& name, Enum last) const {
    // Accepts 0 up to the given last enumerator. An enumerator added after that one is refused
    // until the caller names it as the last.
    return static_cast<Enum>(count(name, 0, static_cast<int>(last)));
  }

  double coordinate(const Json& value, const std::string& name) const {
    return whole(value, name, -farthestCoordinate, farthestCoordinate);
  }

  MalpaSettings::Path path() const {
    const Json& listed = field("path");
    require(listed.is_array(), "path must be an array");
    MalpaSettings::Path points;
    // An empty array is valid and gives an empty path. Points are numbered from 1 in messages.
    for (const Json& point : listed) {
      const std::string name = "path point " + std::to_string(points.size() + 1);
      require(point.is_array() && point.size() == 2, name + " must be [x, z]");
      points.emplace_back(coordinate(point[0], name), coordinate(point[1], name));
    }
    return points;
  }

  std::string_view _file;
  std::size_t _number;
  const Json& _record;
};

Json parse(std::string_view path) {
  std::size_t finishedRecords = 0;
  const auto countRecords = [&](int depth, Json::parse_event_t event, const Json&) {
    // The outer array is at depth 0, so an object that ends at depth 1 is a whole record; objects
    // nested deeper are not counted.
    if (depth == 1 && event == Json::parse_event_t::object_end) {
      ++finishedRecords;
    }
    return true;
  };
  try {
    return Json::parse(runtime::readText(path), countRecords);
  } catch (const Json::exception& error) {
    // With two records finished, a syntax error is reported against record 3.
    throw recordError(path, finishedRecords + 1, error.what());
  }
}

} // namespace

std::vector<MalpaSettings> readLevelFile(std::string_view path) {
  const Json level = parse(path);
  if (!level.is_array() || level.empty()) {
    throw base::FileError(path, "must be an array of at least one record");
  }
  std::vector<MalpaSettings> records;
  records.reserve(level.size());
  for (const Json& record : level) {
    // The number is taken before the record is appended, so the first one is 1.
    records.push_back(RecordReader(path, records.size() + 1, record).read());
  }
  return records;
}

} // namespace game
