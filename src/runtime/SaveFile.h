#pragma once

#include "runtime/Store.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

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
  /// Puts a file holding just these stores where the gone one lay, making its folder again, unless
  /// another file has taken its place. Throws on failure.
  void writeWhole(const Records& records);

private:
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
  bool _placed = false; ///< a file was read or written at `_file`, and lay there as below
  std::uint64_t _device = 0;
  std::uint64_t _inode = 0;
};

} // namespace runtime
