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

private:
  void lockFolder();
  /// Whether the file being written no longer lies at `_file`: moved, removed, or replaced.
  bool writtenFileIsGone() const;
  void rescueWrittenFile();
  /// Where the file went, if it could be moved.
  std::optional<std::filesystem::path> moveAside();

  std::filesystem::path _folder;
  std::filesystem::path _file;
  int _lock = -1;
  bool _damaged = false; ///< a damaged file still lies at `_file`
  std::unique_ptr<Database> _writer;
  std::uint64_t _writtenDevice = 0; ///< where the file that `_writer` has open lies on the disk
  std::uint64_t _writtenInode = 0;
};

} // namespace runtime
