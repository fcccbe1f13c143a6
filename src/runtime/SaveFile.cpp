#include "runtime/SaveFile.h"

#include "base/Error.h"
#include "runtime/Database.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace runtime {
namespace {

std::optional<StoredValue> fromJson(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_boolean()) {
    return json.get<bool>();
  }
  if (json.is_number()) {
    return json.get<double>();
  }
  if (json.is_string()) {
    return json.get<std::string>();
  }
  return std::nullopt;
}

std::string toJson(const StoredValue& value) {
  constexpr double exactIntegers = 0x1p53;
  const double* number = std::get_if<double>(&value);
  if (number && std::abs(*number) <= exactIntegers && *number == std::trunc(*number)) {
    return std::to_string(static_cast<std::int64_t>(*number));
  }
  return std::visit([](const auto& held) { return nlohmann::json(held); }, value)
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveFile::Records readRecords(Database& database) {
  database.run("PRAGMA integrity_check(1)", {}, [](Database::Row row) {
    if (row[0] != "ok") {
      throw DatabaseError("its pages do not fit together", true);
    }
  });
  bool hasEntries = false;
  database.run("SELECT 1 FROM sqlite_master WHERE name = 'entries'", {},
               [&](Database::Row) { hasEntries = true; });
  SaveFile::Records records;
  if (hasEntries) {
    database.run("SELECT store, key, value FROM entries", {}, [&](Database::Row row) {
      // An unreadable value keeps its key, so that its store does not pass for a new one.
      records[std::string(row[0])].emplace(row[1], fromJson(row[2]).value_or(std::nan("")));
    });
  }
  return records;
}

fs::path withSuffix(fs::path file, std::string_view suffix) {
  return file += suffix;
}

/// None when the file cannot be reached so; damage is thrown on.
std::optional<SaveFile::Records> readInPlace(const fs::path& file, bool holdingItAlone) {
  try {
    Database database(file, Database::Mode::Existing);
    // A damaged file is moved aside with its log as they were found.
    database.keepLogOnClose();
    if (holdingItAlone) {
      database.run("PRAGMA locking_mode = EXCLUSIVE");
    }
    return readRecords(database);
  } catch (const DatabaseError& error) {
    if (error.damaged()) {
      throw;
    }
  }
  return std::nullopt;
}

/// Reads copies of a logged database and its log, made in a fresh folder of the process's own.
SaveFile::Records readCopy(const fs::path& file) {
  std::error_code noTemporaries;
  std::string made = (fs::temp_directory_path(noTemporaries) / "quorvex-saves-XXXXXX").string();
  if (noTemporaries || mkdtemp(made.data()) == nullptr) {
    throw DatabaseError("no folder can be made for a copy of it", false);
  }
  struct Removal {
    fs::path folder;
    ~Removal() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } const removal{made};
  const fs::path copy = removal.folder / file.filename();
  for (const char* suffix : {"", "-wal"}) {
    std::error_code error;
    if (!fs::copy_file(withSuffix(file, suffix), withSuffix(copy, suffix), error)) {
      throw DatabaseError(("it cannot be copied: " + error.message()).c_str(), false);
    }
  }
  Database database(copy, Database::Mode::Existing);
  return readRecords(database);
}

/// Reading a logged database normally makes files beside it, which a full disk or a read-only
/// folder does not allow; the later attempts do without. Without a log the file is read as it
/// stands. With one, holding the file alone keeps the log's index in memory, but needs the right
/// to write the file; without that right, a copy elsewhere is read.
SaveFile::Records readFile(const fs::path& file) {
  if (auto records = readInPlace(file, false)) {
    return *std::move(records);
  }
  std::error_code noLog;
  if (const auto logSize = fs::file_size(withSuffix(file, "-wal"), noLog); noLog || logSize == 0) {
    Database database(file, Database::Mode::Frozen);
    return readRecords(database);
  }
  if (auto records = readInPlace(file, true)) {
    return *std::move(records);
  }
  return readCopy(file);
}

/// The file at `path` as the disk knows it, wherever it is moved; none, with `errno` set, if it
/// cannot be looked at.
std::optional<std::pair<std::uint64_t, std::uint64_t>> placeOf(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

/// After `placeOf` found nothing: whether nothing lies there, rather than something unreachable.
bool nothingThere() {
  return errno == ENOENT || errno == ENOTDIR;
}

void prepareForWriting(Database& database) {
  database.run("PRAGMA synchronous = FULL");
  database.run("PRAGMA journal_mode = WAL");
  database.run("CREATE TABLE IF NOT EXISTS "
               "entries(store TEXT, key TEXT, value TEXT, PRIMARY KEY (store, key))");
}

} // namespace

SaveFile::SaveFile(const fs::path& folder)
    : _folder(fs::absolute(folder)), _file(_folder / "saves.db") {
  lockFolder();
}

SaveFile::~SaveFile() {
  _writer.reset();
  if (_lock >= 0) {
    close(_lock);
  }
}

/// The lock is on the folder itself: that needs no right to write, and ends with the process.
void SaveFile::lockFolder() {
  std::error_code ignored;
  fs::create_directories(_folder, ignored);
  const int folder = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0 && flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folder);
    throw base::Error("another copy of the game is using " + _folder.string());
  }
  _lock = folder;
}

SaveFile::Records SaveFile::read() {
  std::error_code error;
  const bool exists = fs::exists(_file, error);
  // A file that cannot even be looked at may well hold progress.
  if (error) {
    throw base::FileError(_file.string(), error.message());
  }
  if (!exists) {
    return {};
  }
  try {
    if (fs::is_regular_file(_file, error)) {
      auto records = readFile(_file);
      notePlace();
      return records;
    }
  } catch (const DatabaseError& failure) {
    if (!failure.damaged()) {
      throw base::FileError(_file.string(), failure.what());
    }
  }
  _damaged = true;
  const auto kept = moveAside();
  base::warn(_file.string() + " is damaged" + (kept ? " and was moved to " + kept->string() : "") +
             "; starting afresh");
  return {};
}

std::optional<fs::path> SaveFile::moveAside() {
  std::error_code error;
  fs::path target = withSuffix(_file, ".damaged");
  for (int copy = 2; fs::exists(target, error); ++copy) {
    target = withSuffix(_file, ".damaged" + std::to_string(copy));
  }
  fs::rename(_file, target, error);
  if (error) {
    return std::nullopt;
  }
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    fs::rename(withSuffix(_file, companion), withSuffix(target, companion), error);
  }
  _damaged = false;
  return target;
}

void SaveFile::notePlace() {
  _place = placeOf(_file);
  if (_place && std::ranges::find(_ownFiles, *_place) == _ownFiles.end()) {
    _ownFiles.push_back(*_place);
  }
}

bool SaveFile::gone() const {
  if (!_place) {
    return false;
  }
  const auto now = placeOf(_file);
  return now ? *now != *_place : nothingThere();
}

void SaveFile::writeWhole(const Records& records) {
  if (!gone()) {
    commit(records, true);
    return;
  }
  // The library leaves the log of a file that has moved where it was, so it is emptied into the
  // file first: a moved file keeps every save, and no stale log is left beside the path.
  if (_writer) {
    try {
      _writer->run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError&) {
    }
  }
  if (_lock >= 0) {
    close(_lock);
    _lock = -1;
  }
  // This makes a removed folder again, and refuses one that another copy has taken meanwhile.
  lockFolder();
  // A file at the path may be one of the game's own brought back, which it takes up again.
  if (const auto there = placeOf(_file)) {
    if (std::ranges::find(_ownFiles, *there) == _ownFiles.end()) {
      throw base::FileError(_file.string(), "another file took its place while the game ran");
    }
  } else if (!nothingThere()) {
    throw base::FileError(_file.string(), std::strerror(errno));
  }
  _writer.reset();
  std::error_code ignored;
  for (const char* companion : {"-wal", "-shm"}) {
    fs::remove(withSuffix(_file, companion), ignored);
  }
  commit(records, true);
}

void SaveFile::write(const Records& records) {
  commit(records, false);
}

void SaveFile::commit(const Records& records, bool whole) {
  if (_lock < 0) {
    lockFolder();
  }
  if (_damaged && !moveAside()) {
    throw base::FileError(_file.string(), "it is damaged and cannot be moved aside");
  }
  try {
    if (!_writer) {
      _writer = std::make_unique<Database>(_file, Database::Mode::Create);
      // Noted at once, so that a file of the game's own left half made is not taken for another's.
      notePlace();
      prepareForWriting(*_writer);
    }
    _writer->run("BEGIN IMMEDIATE");
    if (whole) {
      _writer->run("DELETE FROM entries");
    }
    for (const auto& [store, record] : records) {
      if (!whole) {
        _writer->run("DELETE FROM entries WHERE store = ?", {store});
      }
      for (const auto& [key, value] : record) {
        _writer->run("INSERT INTO entries(store, key, value) VALUES (?, ?, ?)",
                     {store, key, toJson(value)});
      }
    }
    _writer->run("COMMIT");
  } catch (const DatabaseError& error) {
    _writer.reset();
    throw base::FileError(_file.string(), error.what());
  }
}

} // namespace runtime
