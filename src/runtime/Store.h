#pragma once

#include <concepts>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <variant>

/// Named key-value stores that outlive the run. Until `openSaves` they live in memory only.
namespace runtime {

using StoredValue = std::variant<bool, double, std::string>;
using StoredRecord = std::map<std::string, StoredValue, std::less<>>;

/// One store. A key that is missing, of another type or out of range reads as the fallback.
class Store {
public:
  Store(std::string name, StoredRecord record);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const std::string& name() const { return _name; }
  bool has(std::string_view key) const { return _record.contains(key); }

  bool getBool(std::string_view key, bool fallback = false) const;
  std::string getText(std::string_view key, const std::string& fallback = {}) const;
  double getNumber(std::string_view key, double fallback = 0,
                   double min = std::numeric_limits<double>::lowest(),
                   double max = std::numeric_limits<double>::max()) const;
  /// A number with a fraction is no integer.
  int getInt(std::string_view key, int fallback = 0, int min = std::numeric_limits<int>::min(),
             int max = std::numeric_limits<int>::max()) const;
  unsigned getUnsigned(std::string_view key, unsigned fallback = 0, unsigned min = 0,
                       unsigned max = std::numeric_limits<unsigned>::max()) const;

  void set(const std::string& key, StoredValue value);
  template <std::integral Number>
  requires(!std::same_as<Number, bool>) void set(const std::string& key, Number value) {
    set(key, StoredValue(static_cast<double>(value)));
  }

  /// Removes every key, on the device too.
  void clear();

  /// Writes the record in one durable transaction; costs nothing if it has not changed. It never
  /// throws: a failure is reported once, and the next flush of any store tries again.
  void flush();

private:
  std::string _name;
  StoredRecord _record;
  bool _changed = false;
};

/// The store of that name, valid until the next `openSaves` or `closeSaves`.
Store& openStore(const std::string& name);

/// Reads `saves.db` in `folder`; a damaged one is moved aside. Throws if another copy of the game
/// is using the folder, or if the file cannot be looked at or read.
void openSaves(const std::filesystem::path& folder);
void closeSaves();

/// While one of these lives, flushes wait; they become a single transaction when the last one goes.
class FlushGroup {
public:
  FlushGroup();
  ~FlushGroup();
  FlushGroup(const FlushGroup&) = delete;
  FlushGroup& operator=(const FlushGroup&) = delete;
};

} // namespace runtime
