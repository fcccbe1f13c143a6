#include "runtime/Database.h"

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace runtime {
namespace {

/// Long enough for a tool that peeks into the file; short enough not to look like a hang.
constexpr int busyMilliseconds = 100;

std::string frozenUri(const std::string& file) {
  std::string uri = "file:";
  for (const char c : file) {
    uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri + "?immutable=1";
}

/// The whole text, a zero byte within it included.
std::string_view columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text,
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
              : "";
}

} // namespace

Database::Database(const std::string& file, Mode mode) : _connection(nullptr, &sqlite3_close) {
  sqlite3* connection = nullptr;
  const int code =
      mode == Mode::Frozen
          ? sqlite3_open_v2(frozenUri(file).c_str(), &connection,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
          : sqlite3_open_v2(file.c_str(), &connection,
                            SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0),
                            nullptr);
  _connection.reset(connection);
  check(code);
  sqlite3_busy_timeout(connection, busyMilliseconds);
}

void Database::run(const char* sql, std::initializer_list<std::string_view> parameters,
                   const std::function<void(Row)>& onRow) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement,
                                                                         &sqlite3_finalize);
  int position = 0;
  for (const std::string_view text : parameters) {
    check(sqlite3_bind_text(statement, ++position, text.data(), static_cast<int>(text.size()),
                            SQLITE_STATIC));
  }
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) {
      std::vector<std::string_view> row(static_cast<std::size_t>(sqlite3_column_count(statement)));
      for (std::size_t column = 0; column < row.size(); ++column) {
        row[column] = columnText(statement, static_cast<int>(column));
      }
      onRow(row);
    }
  }
  check(code);
}

void Database::keepLogOnClose() {
  check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::check(int code) const {
  if (code != SQLITE_OK && code != SQLITE_DONE) {
    // The library says "disk I/O error" for a full disk, among others; the system says which.
    std::string text = sqlite3_errmsg(_connection.get());
    const int primary = code & 0xff;
    if (const int systemError = sqlite3_system_errno(_connection.get());
        systemError != 0 &&
        (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)) {
      text += std::string(" (") + std::strerror(systemError) + ")";
    }
    // Our statements are fixed, so a plain SQL error means that the tables are not ours.
    throw DatabaseError(text.c_str(),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
  }
}

} // namespace runtime
