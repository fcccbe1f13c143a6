/*
 * Keeps named records in memory and writes the changed ones to the save file. `Store::flush`
 * copies its record into the shared `outstanding` map, and `writeOutstanding` sends that map to
 * the disk unless no file is open or a flush group is alive. Records move on to `written` once a
 * write succeeds; after a failure they stay and go along with the next attempt.
 */
#include "runtime/Store.h"

#include "base/Error.h"
#include "runtime/SaveFile.h"

#include <cmath>
#include <utility>

namespace runtime {
namespace {

struct Saves {
  std::unique_ptr<SaveFile> file;
  std::map<std::string, Store> stores;
  /// Flushed, but not yet on the disk.
  SaveFile::Records outstanding;
  /// What the file holds, to be written whole should the file go.
  SaveFile::Records written;
  int groups = 0;
  bool failing = false;
  /// The file went, and no whole file has been written since.
  bool wholeOwed = false;

  /// On closing, a file that has gone is put back even with nothing new to write.
  void writeOutstanding(bool closing = false) {
    if (!file || groups > 0) {
      return;
    }
    // The debt stands until a whole write succeeds, since `outstanding` alone would leave a new
    // file without the unchanged stores.
    wholeOwed = wholeOwed || ((closing || !outstanding.empty()) && file->gone());
    if (outstanding.empty() && !wholeOwed) {
      return;
    }
    try {
      if (wholeOwed) {
        SaveFile::Records whole = written;
        for (const auto& [name, record] : outstanding) {
          whole.insert_or_assign(name, record);
        }
        file->writeWhole(whole);
      } else {
        file->write(outstanding);
      }
      for (auto& [name, record] : outstanding) {
        written.insert_or_assign(name, std::move(record));
      }
      outstanding.clear();
      wholeOwed = false;
      failing = false;
    } catch (const base::Error& error) {
      // Warns at the first failure of a row; a success sets `failing` back.
      if (!std::exchange(failing, true)) {
        base::warn(std::string("progress cannot be saved for now: ") + error.what());
      }
    }
  }
};

Saves& saves() {
  static Saves saves;
  return saves;
}

template <class T> const T* find(const StoredRecord& record, std::string_view key) {
  const auto entry = record.find(key);
  return entry == record.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class Integer> Integer wholeOr(double number, Integer fallback) {
  return number == std::trunc(number) ? static_cast<Integer>(number) : fallback;
}

} // namespace

Store::Store(std::string name, StoredRecord record)
    : _name(std::move(name)), _record(std::move(record)) {}

bool Store::getBool(std::string_view key, bool fallback) const {
  const auto* value = find<bool>(_record, key);
  return value ? *value : fallback;
}

std::string Store::getText(std::string_view key, const std::string& fallback) const {
  const auto* value = find<std::string>(_record, key);
  return value ? *value : fallback;
}

double Store::getNumber(std::string_view key, double fallback, double min, double max) const {
  const auto* value = find<double>(_record, key);
  // Nothing is clamped: 12 with a maximum of 10 gives the fallback. NaN fails the comparisons and
  // does the same.
  return value && *value >= min && *value <= max ? *value : fallback;
}

int Store::getInt(std::string_view key, int fallback, int min, int max) const {
  // The range check has to come before the conversion, which is undefined for a double beyond the
  // range of int.
  return wholeOr(getNumber(key, fallback, min, max), fallback);
}

unsigned Store::getUnsigned(std::string_view key, unsigned fallback, unsigned min,
                            unsigned max) const {
  return wholeOr(getNumber(key, fallback, min, max), fallback);
}

void Store::set(const std::string& key, StoredValue value) {
  if (const auto entry = _record.find(key); entry == _record.end() || entry->second != value) {
    _record.insert_or_assign(key, std::move(value));
    _changed = true;
  }
}

void Store::clear() {
  _changed = _changed || !_record.empty();
  _record.clear();
  flush();
}

void Store::flush() {
  if (std::exchange(_changed, false)) {
    saves().outstanding[_name] = _record;
  }
  // Runs even without a change, to retry what an earlier flush could not write.
  saves().writeOutstanding();
}

Store& openStore(const std::string& name) {
  // Built in place, as a Store can be neither copied nor moved. Map nodes stay put, so references
  // outlast later insertions.
  return saves().stores.try_emplace(name, name, StoredRecord()).first->second;
}

void openSaves(const std::filesystem::path& folder) {
  closeSaves();
  auto file = std::make_unique<SaveFile>(folder);
  saves().written = file->read();
  for (const auto& [name, record] : saves().written) {
    saves().stores.try_emplace(name, name, record);
  }
  // Set last: if taking the folder or reading throws, no file is attached and the stores stay in
  // memory.
  saves().file = std::move(file);
}

void closeSaves() {
  Saves& current = saves();
  // Groups still alive must not hold back this last write, yet their destructors will count down
  // later. So the count is set aside here and restored after the reset.
  const int groups = std::exchange(current.groups, 0);
  current.writeOutstanding(true);
  current = Saves();
  current.groups = groups;
}

FlushGroup::FlushGroup() {
  ++saves().groups;
}

FlushGroup::~FlushGroup() {
  --saves().groups;
  saves().writeOutstanding();
}

} // namespace runtime
