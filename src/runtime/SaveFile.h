#pragma once

#include "runtime/Store.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runtime {

class Database;

/// `saves.db` and the lock on its folder.
class SaveFile {
public:
  using Records = std::map<std::string, StoredRecord>;

  /// Throws if another process holds the folder.
  explicit SaveFile(const std::filesystem::path& folder);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// Every store. A damaged file is moved aside and reads as empty. One that cannot be reached, or
  /// a sound one that cannot be read, throws, because playing on would write a new game over it.
  Records read();

  /// Replaces these stores, all or none, and returns once that is on the disk. Throws on failure.
  void write(const Records& records);

  /// Whether the file read or written last no longer lies at its path: moved, removed, or replaced.
  bool gone() const;
  /// Leaves the file at the path holding just these stores. A gone file is replaced, its folder
  /// made again, unless another file than one of the game's own has taken its place. Throws on
  /// failure.
  void writeWhole(const Records& records);

private:
  /// A file as the disk knows it, wherever it is moved.
  using FilePlace = std::pair<std::uint64_t, std::uint64_t>;

  void commit(const Records& records, bool whole);
  void lockFolder();
  /// Notes which file lies at `_file`, if any.
  void notePlace();
  /// Where the file went, if it could be moved.
  std::optional<std::filesystem::path> moveAside();

  std::filesystem::path _folder;
  std::filesystem::path _file;
  int _lock = -1;
  bool _damaged = false; ///< a damaged file still lies at `_file`
  std::unique_ptr<Database> _writer;
  std::optional<FilePlace> _place;  ///< the file last read or written at `_file`
  std::vector<FilePlace> _ownFiles; ///< every file that this game has read or written
};

} // namespace runtime
