#pragma once

#include "base/Error.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

namespace runtime {

/// A failure of the database, which tells a damaged file from one that cannot be reached.
class DatabaseError : public base::Error {
public:
  DatabaseError(const char* text, bool damaged) : Error(text), _damaged(damaged) {}

  /// The fault lies in what the file holds, not in reaching it.
  bool damaged() const { return _damaged; }

private:
  bool _damaged;
};

/// One SQLite connection. Every failure throws `DatabaseError`; closing rolls back an open
/// transaction.
class Database {
public:
  enum class Mode {
    Create,   ///< read and write, making the file if there is none
    Existing, ///< read, and write if the file allows it
    Frozen,   ///< read the main file alone, touching nothing beside it
  };
  using Row = std::span<const std::string_view>;

  Database(const std::string& file, Mode mode);

  /// Runs one statement with text parameters.
  void run(const char* sql, std::initializer_list<std::string_view> parameters = {},
           const std::function<void(Row)>& onRow = {});

  /// Closing leaves the log beside the file as it stands, rather than writing it into the file.
  void keepLogOnClose();

private:
  void check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace runtime
